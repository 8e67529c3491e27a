#include "content/scenes/BattleScene.h"

#include "battle/bot/BotManager.h"
#include "battle/environment/AdditionalSceneManager.h"
#include "battle/environment/PlayerPost.h"
#include "battle/flow/BattleFlow.h"
#include "battle/flow/Scoring.h"
#include "battle/waves/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/pools/ObjectPooler.h"
#include "services/FirebaseRemoteConfigManager.h"
#include "ui/BattleUiManager.h"
#include "ui/HudMenu.h"
#include "weapons/Player.h"

#include <string>

namespace content {
namespace {

engine::GameObject& Manager(const char* name) {
    return engine::GameObject::Create(name);
}

void BuildPlayer() {
    auto& object = Manager("Player");
    auto& player = object.AddComponent<Player>();
    player.playerHealth = engine::Ref<PlayerHealth>(&object.AddComponent<PlayerHealth>());
    player.weaponSelector = engine::Ref<WeaponSelector>(&object.AddComponent<WeaponSelector>());
    auto& eye = engine::GameObject::Create("MainCamera", object.transform());
    eye.transform().SetLocalPosition({0, PlayerPost::EyeHeight, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.farClip = 260;
}

SpawnZombies& BuildSpawner() {
    auto& spawner = Manager("SpawnZombies").AddComponent<SpawnZombies>();
    for (int kind = 1; kind <= 9; ++kind) {
        std::string path = "Prefabs/Zombies/Zombie" + std::to_string(kind);
        spawner.spawningData.push_back({path, "", "Zombie" + std::to_string(kind)});
    }
    // Formations: a steady stream, a slow build-up, and two surges.
    spawner.WaveSpawnFormation = {
        engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::EaseInOut(0, 0, 1, 1),
        engine::AnimationCurve({{0, 0.0f, 0, 0}, {0.3f, 0.5f, 0, 0}, {0.6f, 0.55f, 0, 0}, {1, 1, 0, 0}}),
        engine::AnimationCurve({{0, 0.2f, 0, 0}, {0.5f, 0.3f, 0, 0}, {0.7f, 0.9f, 0, 0}, {1, 1, 0, 0}})};
    spawner.hpBarManager = engine::Ref<Grimhollow::HPBarManager>(
        &Manager("HPBarManager").AddComponent<Grimhollow::HPBarManager>());
    spawner.attackPointManager =
        engine::Ref<AttackPointManager>(&Manager("AttackPointManager").AddComponent<AttackPointManager>());
    return spawner;
}

void BuildScreens() {
    auto& object = Manager("BattleUiManager");
    auto& ui = object.AddComponent<Grimhollow::BattleUiManager>();
    ui.tutorialMenu = engine::Ref<Grimhollow::TutorialMenu>(&object.AddComponent<Grimhollow::TutorialMenu>());
    ui.sceneMask = engine::Ref<Grimhollow::SceneMask>(&object.AddComponent<Grimhollow::SceneMask>());
    Manager("HudMenu").AddComponent<Grimhollow::HudMenu>();
    Manager("KillFeedbackManager").AddComponent<Grimhollow::KillFeedbackManager>();
    Manager("MusicManager").AddComponent<Grimhollow::MusicManager>();
    Manager("UISoundManager").AddComponent<Grimhollow::UISoundManager>();
}

void BuildBattleScene() {
    // The start-up object first: it installs the services everything below relies on.
    Manager("SystemInstall");
    Manager("FirebaseRemoteConfigManager").AddComponent<Grimhollow::FirebaseRemoteConfigManager>();
    Manager("ObjectPooler").AddComponent<Tolvane::ObjectPooler>();
    BuildScreens();
    Manager("WaveConfigLoader").AddComponent<Grimhollow::WaveConfigLoader>();
    Manager("Scoring").AddComponent<Scoring>();
    Manager("BotManager").AddComponent<BotManager>();
    BuildPlayer();
    BuildSpawner();
    // Created in the order their first frames run: the flow's set-up resets the wave before the scene
    // manager asks for the day's scene.
    auto& flow = Manager("BattleFlow").AddComponent<BattleFlow>();
    auto& scenes = Manager("AdditionalSceneManager").AddComponent<AdditionalSceneManager>();
    flow.sceneManager = engine::Ref<AdditionalSceneManager>(&scenes);
}

} // namespace

void RegisterBattleScene() {
    engine::World::Get().RegisterScene(0, "Battle", BuildBattleScene);
}

} // namespace content
