#include "content/bosses/BossPrefabs.h"

#include "battle/boss/AIBossController.h"
#include "battle/boss/BossExplosionObject.h"
#include "battle/boss/BossNormalObject.h"
#include "battle/boss/BossObjectType.h"
#include "battle/boss/BossSoundManager.h"
#include "battle/boss/BossWeakness.h"
#include "battle/boss/BossZombieAttack.h"
#include "battle/zombie/Hungriness.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieComponents.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieSkin.h"
#include "content/Registration.h"
#include "content/weapons/WeaponPrefabs.h"
#include "content/zombies/ZombieBody.h"
#include "engine/animation/ModelInstance.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/common/GameDefine.h"
#include "framework/pools/ObjectPooler.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace content {

namespace {

using namespace Grimhollow;
using engine::GameObject;
using engine::Transform;

constexpr const char* FemalePath = "prefabs/bosses/female";
constexpr const char* MalePath = "prefabs/bosses/male";
constexpr const char* ControllerPath = "animators/boss.json";

/// Pool sizes: the male throws at most three objects a round and a thrown object flies under three
/// seconds, so eight of each never hands out one still in the air, even with both bosses throwing.
constexpr int PoolSize = 8;

struct ThrownKind {
    const char* tag;
    const char* model;
    BossObjectType type;
    int damage; ///< to the player (ten points of health); also to each zombie collider a blast meets
    float hp;   ///< two or three pistol shots bring one down
};
constexpr ThrownKind Thrown[] = {
    {BossObjectPools::HamLegNormal, "boss_hamleg.glb", BossObjectType::HamlegNormal, 1, 60},
    {BossObjectPools::HamLegHasBarrel, "boss_hamleg_barrel.glb", BossObjectType::HamlegHasBarrel, 1, 60},
    {BossObjectPools::ExplosiveBarrel, "boss_barrel.glb", BossObjectType::Barrel, 2, 90},
};

std::string PrefabOf(const char* tag) {
    return std::string("Prefabs/Bosses/") + tag;
}

engine::Ref<engine::AudioSource> Sound(GameObject& object, const std::string& resource) {
    return AddSound(GameObject::Create("Sound", object.transform()), resource);
}

Transform* FindBone(GameObject& root, std::string_view name) {
    for (auto* node : root.GetComponentsInChildren<Transform>(true)) {
        if (node->gameObject().name == name) {
            return node;
        }
    }
    return nullptr;
}

engine::ParticleSystem& Effect(const char* name, Transform& parent, const char* picture) {
    auto& object = GameObject::Create(name, parent);
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.playOnAwake = false;
    effect.material = picture;
    effect.simulationSpace = engine::ParticleSpace::World;
    return effect;
}

/// A shown model of a prop under `parent`, inactive until the boss picks it up.
GameObject& Held(const char* name, const char* model, Transform& parent, glm::vec3 at, glm::vec3 euler) {
    auto& grip = GameObject::Create(name, parent);
    grip.transform().SetLocalPositionAndRotation(at, glm::quat(glm::radians(euler)));
    engine::ModelInstance::Create(model, "Model", &grip.transform());
    grip.SetActive(false);
    return grip;
}

/// The bursting part of a barrel: its meshes hide, a fireball and a bang take their place.
BossExplosionObject& AddExploding(GameObject& object, GameObject& model) {
    auto& exploding = object.AddComponent<BossExplosionObject>();
    for (auto* mesh : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        exploding.meshes.emplace_back(*mesh);
    }
    auto& blast = Effect("Blast", object.transform(), "explosion_fireball.png");
    blast.looping = false;
    blast.duration = 0.6f;
    blast.rateOverTime = 0;
    blast.bursts = {{.time = 0, .count = 28}};
    blast.startLifetime = {0.4f, 0.9f};
    blast.startSpeed = {2, 7};
    blast.startSize = {1.0f, 2.0f};
    blast.endSize = 2;
    blast.additive = true;
    blast.shape.kind = engine::ParticleShape::Kind::Sphere;
    exploding.explosion = engine::Ref<engine::ParticleSystem>(blast);
    exploding.sfxExplosion = Sound(object, "explosion.wav");
    return exploding;
}

/// A barrel the boss holds: shootable in its hands, where it bursts and hurts the boss.
GameObject& HeldBarrel(const char* name, Transform& parent) {
    auto& barrel = GameObject::Create(name, parent);
    barrel.layer = Tolvane::GameDefine::Layer::ZOMBIE;
    engine::ModelInstance::Create("boss_barrel.glb", "Model", &barrel.transform());
    barrel.AddComponent<engine::SphereCollider>().SetRadius(0.45f);
    auto& object = AddExploding(barrel, barrel);
    object.bossObjectType = BossObjectType::Barrel;
    object.damage = Thrown[2].damage;
    object.HP = Thrown[2].hp;
    barrel.SetActive(false);
    return barrel;
}

/// A pivot under a bone, where something is held or thrown from.
Transform& Pivot(const char* name, Transform& bone, glm::vec3 at) {
    auto& pivot = GameObject::Create(name, bone);
    pivot.transform().SetLocalPosition(at);
    return pivot.transform();
}

void AddHands(GameObject& root, BossZombieAttack& attack, bool male) {
    Transform* left = FindBone(root, "Hand_L");
    Transform* right = FindBone(root, "Hand_R");
    Transform* chest = FindBone(root, "Spine_03");
    if (left == nullptr || right == nullptr || chest == nullptr) {
        engine::Log::Error("{}: the boss model lacks its hand or chest bones", root.name);
        return;
    }
    // Grips sit a hand's width past the wrist, the ham's knuckle in the fist.
    glm::vec3 grip{0, -0.12f, 0};
    attack.modelHamLeg_HandL = Held("HamLeg_L", "boss_hamleg.glb", *left, grip, {90, 0, 0});
    attack.modelHamLeg_HandR = Held("HamLeg_R", "boss_hamleg.glb", *right, grip, {90, 0, 0});
    attack.modelHamLegHasBarrel_HandL =
        Held("HamLegBarrel_L", "boss_hamleg_barrel.glb", *left, grip, {90, 0, 0});
    attack.modelHamLegHasBarrel_HandR =
        Held("HamLegBarrel_R", "boss_hamleg_barrel.glb", *right, grip, {90, 0, 0});
    if (male) {
        glm::vec3 bonus = grip + glm::vec3(0.1f, 0, 0.12f);
        attack.modelHamLegBonus_HandR = Held("HamLegBonus_R", "boss_hamleg.glb", *right, bonus, {80, 25, 0});
        attack.modelHamLegHasBarrelBonus_HandR =
            Held("HamLegBarrelBonus_R", "boss_hamleg_barrel.glb", *right, bonus, {80, 25, 0});
    }
    attack.pivotThrowObjectFar_L = engine::Ref<Transform>(*left);
    attack.pivotThrowObjectFar_R = engine::Ref<Transform>(*right);
    // The barrel rides between the hands, above the head for the two-hand throw.
    Transform& overhead = Pivot("BarrelHold", *right, {0.35f, -0.2f, 0});
    Transform& inHole = Pivot("BarrelHoldInHole", *right, {0.35f, -0.2f, 0});
    attack.parentOfBarrel = engine::Ref<Transform>(overhead);
    attack.parentOfBarrelInHole = engine::Ref<Transform>(inHole);
    attack.pivotThrowObjectNear = engine::Ref<Transform>(overhead);
    attack.pivotThrowObjectInHole = engine::Ref<Transform>(inHole);
    attack.modelExplosionBarrel = HeldBarrel("Barrel", overhead);
    attack.modelExplosionBarrel_InHole = HeldBarrel("BarrelInHole", inHole);
}

/// A ball of `radius` metres, `rings` bands from pole to pole: the weak spot's visible boil.
std::shared_ptr<engine::Mesh> Ball(float radius, int rings) {
    auto mesh = std::make_shared<engine::Mesh>();
    int segments = 2 * rings;
    for (int i = 0; i <= rings; ++i) {
        float theta = 3.14159265f * float(i) / float(rings);
        for (int j = 0; j <= segments; ++j) {
            float phi = 6.2831853f * float(j) / float(segments);
            glm::vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            mesh->positions.push_back(n * radius);
            mesh->normals.push_back(n);
            mesh->colors.push_back(glm::vec4(1));
        }
    }
    auto at = [segments](int i, int j) { return std::uint32_t(i * (segments + 1) + j); };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i + 1, j), at(i, j + 1), at(i, j + 1),
                                                       at(i + 1, j), at(i + 1, j + 1)});
        }
    }
    mesh->MarkChanged();
    return mesh;
}

/// A glowing boil the male shows on its chest, on the side of the striking arm, while it winds up:
/// shot, it breaks the blow off. It stands proud of the chest's hit box, so a shot at the body meets it.
void AddWeakSpot(GameObject& root, Zombie& zombie, AttackSide side) {
    Transform* chest = FindBone(root, "Spine_02");
    if (chest == nullptr) {
        return;
    }
    float x = side == AttackSide::Left ? 0.18f : -0.18f; // the model's left is +X
    auto& spot = GameObject::Create(side == AttackSide::Left ? "WeakSpot_L" : "WeakSpot_R", *chest);
    spot.transform().SetLocalPosition({x, 0.15f, 0.45f});
    spot.layer = Tolvane::GameDefine::Layer::ZOMBIE;
    spot.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    auto& weakness = spot.AddComponent<BossWeakness>();
    weakness.zombie = engine::Ref<Zombie>(zombie);
    weakness.attackSide = side;
    auto& boil = spot.AddComponent<engine::MeshRenderer>();
    boil.castShadows = false;
    // Unlit, so it burns as bright at night as by day: the one thing to aim at in the slow motion.
    auto lit = std::make_shared<engine::Material>("unlit");
    lit->SetColor(glm::vec4(1.0f, 0.55f, 0.1f, 1));
    boil.SetSharedMaterial(lit);
    static const auto ball = Ball(0.22f, 8);
    boil.mesh = ball;
    auto& glow = Effect("Glow", spot.transform(), "spark.png");
    glow.simulationSpace = engine::ParticleSpace::Local;
    glow.playOnAwake = true;
    glow.startLifetime = {0.3f, 0.5f};
    glow.startSpeed = {0.1f, 0.4f};
    glow.startSize = {0.35f, 0.6f};
    glow.rateOverTime = 30;
    glow.additive = true;
    glow.startColour = {{1.0f, 0.45f, 0.1f, 1}, {1.0f, 0.8f, 0.2f, 1}};
    spot.SetActive(false);
}

void AddSounds(GameObject& root, bool male) {
    auto& sounds = root.AddComponent<BossSoundManager>();
    std::string voice = male ? "boss_male_" : "boss_female_";
    sounds.sfxIdle = Sound(root, voice + "idle.wav");
    sounds.sfxScream = Sound(root, voice + "scream.wav");
    sounds.sfxHitBigDamage = Sound(root, voice + "hurt.wav");
    sounds.sfxDead = Sound(root, voice + "dead.wav");
    sounds.sfxJumping = Sound(root, "boss_jump.wav");
    sounds.sfxJumpDown = Sound(root, "boss_land.wav");
    sounds.sfxStuckInHole = Sound(root, "boss_stuck_hole.wav");
    sounds.sfxWalking = Sound(root, "boss_step.wav");
    sounds.sfxThrowing = Sound(root, "boss_throw.wav");
    sounds.sfxDownHole = Sound(root, "boss_down_hole.wav");
    sounds.sfxPunch = Sound(root, "boss_punch.wav");
    sounds.sfxStrikeG = Sound(root, "boss_strike_ground.wav");
    sounds.sfxPick = Sound(root, "boss_pick.wav");
    sounds.sfxHitPlayer = Sound(root, "boss_hit_player.wav");
}

GameObject& BuildBoss(bool male) {
    auto& root = GameObject::Create(male ? "BossMale" : "BossFemale");
    ZombieComponents::AddTo(root);
    auto& zombie = *root.GetComponent<Zombie>();
    zombie.SetZombieType(male ? Zombie::MaleBossType : Zombie::FemaleBossType);
    root.GetComponent<Hungriness>()->speed = 0; // a boss never starves
    root.GetComponent<ZombieHealth>()->healthAlwaysAboveZero = false;
    // The body's outline for fire and blasts, as tall as the boss.
    float height = male ? 3.0f : 2.6f;
    auto& outline = *root.GetComponent<engine::CapsuleCollider>();
    outline.SetRadius(male ? 0.8f : 0.5f);
    outline.SetHeight(height);
    outline.SetCenter({0, height / 2, 0});
    ZombieBody::Build(root, male ? "boss_male.glb" : "boss_female.glb", ControllerPath);
    // Every body mesh is the boss's skin: all of it hides in the hole, and all of it flushes in the male's
    // rage.
    auto& skin = *root.GetComponent<ZombieSkin>();
    skin.RetrieveZombieSkins();
    // A boss stands out on the yard, beyond the lamps, with the moon behind it: at night, when the
    // cameras draw outlines, its outline keeps it from reading as a dark cut-out.
    for (auto& renderer : skin.availableSkins) {
        if (renderer) {
            renderer->outlined = true;
        }
    }
    // The flush starts from the body's own material; its colours are in the vertices.
    for (auto& renderer : skin.availableSkins) {
        if (renderer && renderer->sharedMaterial() != nullptr) {
            skin.bossMaterial = renderer->sharedMaterial()->Clone();
            break;
        }
    }
    auto& attack = root.AddComponent<BossZombieAttack>();
    AddHands(root, attack, male);
    if (male) {
        AddWeakSpot(root, zombie, AttackSide::Left);
        AddWeakSpot(root, zombie, AttackSide::Right);
        if (Transform* chest = FindBone(root, "Spine_03")) {
            auto& rage = Effect("Rage", *chest, "smoke.png");
            rage.startLifetime = {0.8f, 1.4f};
            rage.startSpeed = {0.5f, 1.5f};
            rage.startSize = {0.6f, 1.2f};
            rage.endSize = 2;
            rage.rateOverTime = 14;
            rage.startColour = {{0.8f, 0.1f, 0.05f, 0.6f}, {1.0f, 0.3f, 0.1f, 0.5f}};
            rage.shape.kind = engine::ParticleShape::Kind::Sphere;
            attack.effectMaleBossAngry = engine::Ref<engine::ParticleSystem>(rage);
        }
    }
    root.AddComponent<AIBossController>().aiBoss = male ? "trees/boss_male.json" : "trees/boss_female.json";
    AddSounds(root, male);
    return root;
}

GameObject& BuildThrown(const ThrownKind& kind) {
    auto& root = GameObject::Create(kind.tag);
    root.layer = Tolvane::GameDefine::Layer::ZOMBIE; // shots meet it as they meet zombies
    bool barrel = kind.type != BossObjectType::HamlegNormal;
    root.AddComponent<engine::SphereCollider>().SetRadius(barrel ? 0.45f : 0.35f);
    auto& model = GameObject::Create("Model", root.transform());
    engine::ModelInstance::Create(kind.model, "Mesh", &model.transform());
    BossObject* object = nullptr;
    if (barrel) {
        object = &AddExploding(root, model);
    } else {
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
        body.SetMass(40);
        auto& falling = root.AddComponent<BossNormalObject>();
        falling.rigidbody = engine::Ref<engine::Rigidbody>(body);
        falling.sfxHit = Sound(root, "boss_hamleg_hit.wav");
        object = &falling;
    }
    object->bossObjectType = kind.type;
    object->damage = kind.damage;
    object->HP = kind.hp;
    object->model = engine::Ref<Transform>(model.transform());
    object->sfxFlight = Sound(root, "boss_object_flight.wav");
    // Each hand throws it tumbling its own way.
    auto& left = GameObject::Create("LeftSide", root.transform());
    left.transform().SetLocalEulerAngles({20, -35, 80});
    auto& right = GameObject::Create("RightSide", root.transform());
    right.transform().SetLocalEulerAngles({20, 35, -80});
    object->leftSide = engine::Ref<Transform>(left.transform());
    object->rightSide = engine::Ref<Transform>(right.transform());
    return root;
}

} // namespace

std::string_view BossPrefabs::PathOf(int zombieType) {
    if (zombieType == Zombie::FemaleBossType) {
        return FemalePath;
    }
    return zombieType == Zombie::MaleBossType ? MalePath : std::string_view{};
}

void BossPrefabs::AddPools(Tolvane::ObjectPooler& pooler) {
    for (const ThrownKind& kind : Thrown) {
        pooler.pools.push_back({kind.tag, PrefabOf(kind.tag), PoolSize});
    }
}

void BossPrefabs::Register() {
    auto& world = engine::World::Get();
    world.RegisterPrefab(FemalePath, []() -> GameObject& { return BuildBoss(false); });
    world.RegisterPrefab(MalePath, []() -> GameObject& { return BuildBoss(true); });
    for (const ThrownKind& kind : Thrown) {
        world.RegisterPrefab(PrefabOf(kind.tag), [kind]() -> GameObject& { return BuildThrown(kind); });
    }
}

const Registration registration(&BossPrefabs::Register);

} // namespace content
