#include "content/scenes/BattleScene.h"

#include "battle/SpawnZombies.h"
#include "battle/bot/BotManager.h"
#include "battle/environment/AdditionalSceneManager.h"
#include "battle/environment/PlayerPost.h"
#include "battle/flow/BattleFlow.h"
#include "battle/flow/Scoring.h"
#include "battle/zombie/AttackPointManager.h"
#include "content/zombies/ZombiePrefabs.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "ui/BattleUiManager.h"
#include "ui/HudMenu.h"
#include "ui/hud/KillFeedbackManager.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <string>

namespace content {
namespace {

using namespace Grimhollow;

engine::GameObject& Manager(const char* name) {
    return engine::GameObject::Create(name);
}

void BuildPlayer() {
    auto& object = Manager("Player");
    auto& player = object.AddComponent<Player>();
    player.playerHealth = engine::Ref<PlayerHealth>(&object.AddComponent<PlayerHealth>());
    auto& eye = engine::GameObject::Create("MainCamera", object.transform());
    eye.transform().SetLocalPosition({0, PlayerPost::EyeHeight, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.farClip = 260; // the skyline stands up to 130 m out; the fog has swallowed it by then
    player.cameraMain = engine::Ref<engine::Camera>(&camera);
}

void BuildSpawner() {
    auto& spawner = Manager("SpawnZombies").AddComponent<SpawnZombies>();
    // One template a kind, in the actor's numbering; the bosses have no prefab yet.
    for (int kind = 0; kind < 9; ++kind) {
        spawner.spawningData.push_back(
            {std::string(ZombiePrefabs::PathOf(kind)), "", "Zombie" + std::to_string(kind + 1)});
    }
    // Formations: a steady stream, a slow build-up, and two surges.
    spawner.WaveSpawnFormation = {
        engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::EaseInOut(0, 0, 1, 1),
        engine::AnimationCurve({{0, 0.0f, 0, 0}, {0.3f, 0.5f, 0, 0}, {0.6f, 0.55f, 0, 0}, {1, 1, 0, 0}}),
        engine::AnimationCurve({{0, 0.2f, 0, 0}, {0.5f, 0.3f, 0, 0}, {0.7f, 0.9f, 0, 0}, {1, 1, 0, 0}})};
    spawner.hpBarManager = engine::Ref<HPBarManager>(&Manager("HPBarManager").AddComponent<HPBarManager>());
    spawner.attackPointManager =
        engine::Ref<AttackPointManager>(&Manager("AttackPointManager").AddComponent<AttackPointManager>());
}

void BuildScreens() {
    auto& object = Manager("BattleUiManager");
    auto& ui = object.AddComponent<BattleUiManager>();
    ui.tutorialMenu = engine::Ref<TutorialMenu>(&object.AddComponent<TutorialMenu>());
    ui.sceneMask = engine::Ref<SceneMask>(&object.AddComponent<SceneMask>());
    Manager("HudMenu").AddComponent<HudMenu>();
    Manager("KillFeedbackManager").AddComponent<KillFeedbackManager>();
    Manager("MusicManager").AddComponent<MusicManager>();
    Manager("UISoundManager").AddComponent<UISoundManager>();
}

} // namespace

void BuildBattleManagers() {
    // Pools before anything can spawn, screens before anything shows one.
    Manager("ObjectPooler").AddComponent<Tolvane::ObjectPooler>();
    BuildScreens();
    Manager("WaveConfigLoader").AddComponent<WaveConfigLoader>();
    Manager("Scoring").AddComponent<Scoring>();
    Manager("BotManager").AddComponent<BotManager>();
    BuildPlayer();
    BuildSpawner();
    // The flow's first frame resets the wave before the scene manager's asks for the day's scene.
    auto& flow = Manager("BattleFlow").AddComponent<BattleFlow>();
    auto& scenes = Manager("AdditionalSceneManager").AddComponent<AdditionalSceneManager>();
    flow.sceneManager = engine::Ref<AdditionalSceneManager>(&scenes);
}

} // namespace content
