#include "content/scenes/BattleScene.h"

#include "data/economy/PlayerResourceManager.h"
#include "services/tracking/GameSessionDataProvider.h"

#include "battle/Scoring.h"
#include "battle/bot/BotManager.h"
#include "battle/environment/AdditionalSceneManager.h"
#include "battle/flow/BattleFlow.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/AttackPointManager.h"
#include "content/bosses/BossPrefabs.h"
#include "content/weapons/FirstPersonRig.h"
#include "content/zombies/ZombiePrefabs.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "ui/hud/HPBarManager.h"
#include "ui/hud/HudMenu.h"
#include "ui/hud/KillFeedbackManager.h"
#include "weapons/player/Player.h"

#include <string>

namespace content {
namespace {

using namespace Grimhollow;

engine::GameObject& Manager(const char* name) {
    return engine::GameObject::Create(name);
}

// The weapons' first-person rig at the post; the scene's post moves it when a place loads.
void BuildPlayer(engine::GameObject& interface) {
    auto& object = FirstPersonRig::Build();
    auto* player = object.GetComponent<Player>();
    if (auto* hud = interface.GetComponentInChildren<HudMenu>(true); player != nullptr && hud != nullptr) {
        player->canvasHud = engine::Ref<engine::GameObject>(&hud->gameObject());
    }
}

void BuildSpawner() {
    auto& spawner = Manager("SpawnZombies").AddComponent<SpawnZombies>();
    // One template a kind, in the actor's numbering: seven zombies, then the two bosses.
    for (int kind = 0; kind < 9; ++kind) {
        bool boss = kind >= 7;
        std::string_view path = boss ? BossPrefabs::PathOf(kind) : ZombiePrefabs::PathOf(kind);
        // A wave has at most one boss of a kind; a second copy covers one still dying at a retry.
        spawner.spawningData.push_back(
            {std::string(path), "", "Zombie" + std::to_string(kind + 1), boss ? 2 : 0});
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

} // namespace

void BuildBattleManagers(engine::GameObject& interface) {
    // After the interface (texts before any screen); pools before anything can spawn.
    BossPrefabs::AddPools(Manager("ObjectPooler").AddComponent<Tolvane::ObjectPooler>());
    Manager("KillFeedbackManager").AddComponent<KillFeedbackManager>();
    Manager("WaveConfigLoader").AddComponent<WaveConfigLoader>();
    Manager("Scoring").AddComponent<Scoring>();
    Manager("BotManager").AddComponent<BotManager>();
    // The economy before the flow, whose first frame refills the day's free offers through it.
    auto& resources = Manager("PlayerResourceManager").AddComponent<PlayerResourceManager>();
    resources._gameSession =
        engine::World::Get().FindObjectOfType<Tolvane::Tracking::GameSessionDataProvider>(true);
    BuildPlayer(interface);
    BuildSpawner();
    // The flow's first frame resets the wave before the scene manager's asks for the day's scene.
    auto& flow = Manager("BattleFlow").AddComponent<BattleFlow>();
    auto& scenes = Manager("AdditionalSceneManager").AddComponent<AdditionalSceneManager>();
    flow.sceneManager = engine::Ref<AdditionalSceneManager>(&scenes);
}

} // namespace content
