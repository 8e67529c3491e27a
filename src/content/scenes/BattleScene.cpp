#include "content/scenes/BattleScene.h"

#include "data/economy/PlayerResourceManager.h"
#include "services/tracking/GameSessionDataProvider.h"

#include "battle/Scoring.h"
#include "battle/bot/BotManager.h"
#include "battle/environment/AdditionalSceneManager.h"
#include "battle/environment/WeatherManager.h"
#include "battle/flow/BattleFlow.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/AttackPointManager.h"
#include "content/bosses/BossPrefabs.h"
#include "content/ui/GoldrushHudPrefab.h"
#include "content/weapons/ArsenalPrefabs.h"
#include "content/weapons/FirstPersonRig.h"
#include "content/zombies/ZombieBody.h"
#include "content/zombies/ZombiePrefabs.h"
#include "data/waves/WaveConfigLoader.h"
#include "data/weapons/GunList.h"
#include "engine/core/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

#include "framework/pools/ObjectPooler.h"
#include "ui/hud/CanvasBuff.h"
#include "ui/hud/HPBarManager.h"
#include "ui/hud/HudMenu.h"
#include "ui/hud/KillFeedbackManager.h"
#include "weapons/player/PlayBehitEffect2D.h"
#include "weapons/player/Player.h"
#include <glm/gtc/quaternion.hpp>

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
        player->gunList = engine::Ref<GunList>(hud->gameObject().GetComponent<GunList>());
        player->behitEffect =
            engine::Ref<PlayBehitEffect2D>(hud->gameObject().GetComponentInChildren<PlayBehitEffect2D>(true));
    }
    if (auto* buff = interface.GetComponentInChildren<CanvasBuff>(true);
        player != nullptr && buff != nullptr) {
        player->canvasBuff = engine::Ref<CanvasBuff>(buff);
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

engine::ParticleSystem& WeatherEffect(engine::Transform& parent, const char* name, const char* picture) {
    auto& object = engine::GameObject::Create(name, parent);
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.material = picture;
    effect.simulationSpace = engine::ParticleSpace::World;
    effect.playOnAwake = false;
    object.SetActive(false);
    return effect;
}

// Rain falls in streaks through a box ahead of the eye; dust drifts in big soft puffs across it.
void BuildWeather() {
    auto& object = Manager("WeatherManager");
    auto& weather = object.AddComponent<WeatherManager>();
    weather.zombieEyesMat = ZombieBody::EyeMaterial();
    auto& rain = WeatherEffect(object.transform(), "Rain", "rain_streak.png");
    rain.transform().SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0)))); // +Z points down
    rain.shape.kind = engine::ParticleShape::Kind::Cone;
    rain.shape.angle = 4;
    rain.shape.radius = 13;
    rain.startSpeed = {13, 16};
    rain.startLifetime = {0.7f, 0.9f};
    rain.startSize = {0.35f, 0.55f};
    rain.startColour = engine::ColourRange({0.75f, 0.8f, 0.9f, 0.45f}, {0.85f, 0.9f, 1.0f, 0.65f});
    rain.rateOverTime = 700; // particles a second: dense enough to read as rain, cheap enough to draw
    rain.maxParticles = 800;
    weather.rain = engine::Ref<engine::ParticleSystem>(rain);
    auto& dust = WeatherEffect(object.transform(), "Dust", "dust_puff.png");
    dust.shape.kind = engine::ParticleShape::Kind::Sphere;
    dust.shape.radius = 12;
    dust.startSpeed = {0.4f, 1.2f};
    dust.startLifetime = {4, 6};
    dust.startSize = {2.5f, 4.5f};
    dust.endSize = 1.4f;
    dust.startRotation = {0, 360};
    dust.angularVelocity = {-20, 20};
    dust.startColour = engine::ColourRange({0.80f, 0.66f, 0.46f, 0.28f}, {0.90f, 0.75f, 0.52f, 0.42f});
    dust.endColour = {1, 1, 1, 0};
    dust.rateOverTime = 40;
    dust.maxParticles = 240;
    weather.dust = engine::Ref<engine::ParticleSystem>(dust);
}

} // namespace

void BuildBattleManagers(engine::GameObject& interface) {
    // After the interface (texts before any screen); pools before anything can spawn. The battle has one
    // pooler, which every spawner reaches.
    auto& pooler = Manager("ObjectPooler").AddComponent<Tolvane::ObjectPooler>();
    BossPrefabs::AddPools(pooler);
    // The player's rockets, salvoes, cans, blades, stars, blasts and fires.
    ArsenalPrefabs::AddPools(pooler);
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
    BuildWeather();
    // The flow's first frame resets the wave before the scene manager's asks for the day's scene.
    auto& flow = Manager("BattleFlow").AddComponent<BattleFlow>();
    auto& scenes = Manager("AdditionalSceneManager").AddComponent<AdditionalSceneManager>();
    flow.sceneManager = engine::Ref<AdditionalSceneManager>(&scenes);
    // After the flow, whose events it follows from its first frame.
    ui::BuildGoldrushHud(interface);
}

} // namespace content
