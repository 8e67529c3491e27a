/*
 * Builds what the weapons need beyond their data: the gun component, its shooting mechanism with
 * muzzle and effects, and the pooled projectiles. A weapon's mechanism string picks the class in
 * AddGun and the wiring in AddMechanism, and both must get the same string, because AddMechanism
 * casts the gun to the class AddGun chose. Projectiles take another path: Register ties prefab
 * paths to builders, Pools lists those paths with a tag and a size, and AddPools hands the list to
 * an ObjectPooler.
 */
#include "content/weapons/ArsenalPrefabs.h"

#include "battle/explosives/ArsenalLayers.h"
#include "battle/explosives/ExplosiveZone.h"
#include "battle/explosives/FireDamageZone.h"
#include "battle/explosives/GasCanBomb.h"
#include "content/Registration.h"
#include "content/weapons/ShotEffects.h"
#include "content/weapons/WeaponPrefabs.h"
#include "content/weapons/WeaponRackData.h"
#include "engine/animation/ModelInstance.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/buff/BuffDivineShield.h"
#include "weapons/flame/Flame.h"
#include "weapons/flame/ShootFromParticle.h"
#include "weapons/guns/ArsenalEventHandle.h"
#include "weapons/guns/ArsenalGuns.h"
#include "weapons/hits/ChainSawMechanism.h"
#include "weapons/hits/ShootFromCamera.h"
#include "weapons/hits/ShootFromRechargeGun.h"
#include "weapons/lightning/LightningManager.h"
#include "weapons/lightning/LighttingEffect.h"
#include "weapons/lightning/ShootFromLightningManager.h"
#include "weapons/loadout/SecondWeaponSelector.h"
#include "weapons/projectiles/Firework.h"
#include "weapons/projectiles/LaunchFromCamera.h"
#include "weapons/projectiles/RigidMovement.h"
#include "weapons/projectiles/Rocket.h"
#include "weapons/projectiles/SawBehaviour.h"
#include "weapons/projectiles/ShootFireworkFromCamera.h"
#include "weapons/projectiles/ShootFromSawLauncher.h"
#include "weapons/projectiles/ShootFromShuriken.h"
#include "weapons/projectiles/ShurikenController.h"
#include "weapons/projectiles/ThrowFromCamera.h"
#include "weapons/projectiles/TrajectoryController.h"

#include <algorithm>
#include <array>
#include <string>

namespace content {

namespace {
using namespace Grimhollow;

// The strings Knows accepts. "hitscan", "minigun" and "melee" have no branch in AddMechanism,
// which returns null for them. A new kind needs an entry here, a branch there and, if it has its
// own gun class, one in AddGun. Keep the count exact: a spare element would be an empty view, and
// Knows would then accept an empty string.
constexpr std::array<std::string_view, 15> Mechanisms{
    "hitscan",     "minigun", "melee",     "dual",  "chainsaw", "blade",    "flame",   "rocket",
    "multirocket", "charge",  "lightning", "throw", "saw",      "firework", "shuriken"};

/// Pool sizes: each larger than what can be in flight at the weapons' rates, so that the ring never
/// takes back a projectile still flying. Raising one costs only idle objects.
struct PoolSpec {
    // The tag names the pool and the prefab is a path from Register. Several tags may share one
    // prefab: "Rocket" and "ReviveRocket" build the same object but draw on separate stocks of 10
    // and 2, so neither can use up the other's.
    const char* tag;
    const char* prefab;
    int size;
};
// The sizes add up to 144 objects, 40 of them fireworks in five pools of 8. Each path must match
// one in Register exactly.
constexpr std::array<PoolSpec, 13> Pools{{
    {"Rocket", "Prefabs/Projectiles/Rocket", 10},
    {"RocketM202", "Prefabs/Projectiles/RocketM202", 16},
    {"ReviveRocket", "Prefabs/Projectiles/Rocket", 2},
    {"Firework_01", "Prefabs/Projectiles/Firework", 8},
    {"Firework_02", "Prefabs/Projectiles/Firework", 8},
    {"Firework_03", "Prefabs/Projectiles/Firework", 8},
    {"Firework_04", "Prefabs/Projectiles/Firework", 8},
    {"Firework_05", "Prefabs/Projectiles/Firework", 8},
    {GasCanBomb::PoolTag, "Prefabs/Projectiles/GasCanBomb", 4},
    {ExplosiveZone::PoolTag, "Prefabs/Projectiles/ExplosiveZone", 8},
    {FireDamageZone::PoolTag, "Prefabs/Projectiles/FireEffect", 20},
    {SawBehaviour::PoolTag, "Prefabs/Projectiles/Saw", 8},
    {ShurikenController::PoolTag, "Prefabs/Projectiles/Shuriken", 36},
}};

constexpr float ProjectileRadius = 0.15f; ///< metres of a projectile's contact ball

// Begins with an effect that emits nothing: no autoplay, no loop and a rate of zero. Callers add
// either bursts for a single puff, or looping and a rate for a steady stream.
engine::ParticleSystem& AddEffect(const char* name, engine::Transform& parent, const char* picture) {
    auto& object = engine::GameObject::Create(name, parent);
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.playOnAwake = false;
    effect.looping = false;
    effect.rateOverTime = 0;
    effect.material = picture;
    effect.additive = true;
    return effect;
}

engine::ParticleSystem& AddBlastEffect(engine::Transform& parent) {
    auto& blast = AddEffect("Blast", parent, "explosion_fireball.png");
    blast.duration = 0.6f;
    // The whole blast is one burst at the start. Its particles live up to 0.8 s, longer than the
    // 0.6 s duration, so the fire is still visible for a moment after the emitter's own cycle has
    // ended.
    blast.bursts = {{.time = 0, .count = 24}};
    blast.startLifetime = {0.4f, 0.8f};
    blast.startSpeed = {2, 6};
    blast.startSize = {0.8f, 1.6f};
    blast.endSize = 2;
    // In world space the fireball stays where it burst, even if the object carrying the effect
    // moves on.
    blast.simulationSpace = engine::ParticleSpace::World;
    blast.shape.kind = engine::ParticleShape::Kind::Sphere;
    return blast;
}

/// A moving trigger ball on the projectile layer, driven by its own code, not by gravity.
engine::Rigidbody& AddContactBall(engine::GameObject& object, engine::Collider*& collider) {
    object.layer = ArsenalLayers::Projectile;
    auto& ball = object.AddComponent<engine::SphereCollider>();
    ball.SetRadius(ProjectileRadius);
    ball.SetTrigger(true);
    // A second result beside the returned body, for callers that keep the collider; both
    // components belong to the object.
    collider = &ball;
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    return body;
}

// Returns the first mesh renderer under the new model, inactive ones included, or null if the
// model could not be created. The projectile is still built in that case, only without a picture.
engine::MeshRenderer* AddModel(engine::GameObject& object, const char* model) {
    if (engine::GameObject* shown = engine::ModelInstance::Create(model, "Model", &object.transform())) {
        return shown->GetComponentInChildren<engine::MeshRenderer>(true);
    }
    return nullptr;
}

/// The mesh of the arms model named `name` (a bone may share the name), or none.
engine::GameObject* FindPart(engine::GameObject& arms, std::string_view name) {
    for (auto* mesh : arms.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (mesh->gameObject().name == name) {
            return &mesh->gameObject();
        }
    }
    return nullptr;
}

/// A rocket, or anything that flies like one: a contact ball, a blast where it bursts and the rocket's
/// model.
template <class RocketKind>
engine::GameObject& BuildRocket(const char* name = "Rocket") {
    // RocketKind must have the fields rigid, explosiveCollider, effect and rocketRenderer, which
    // are filled below; Rocket, RocketM202 and Firework are built this way.
    auto& object = engine::GameObject::Create(name);
    auto& rocket = object.AddComponent<RocketKind>();
    engine::Collider* collider = nullptr;
    rocket.rigid = AddContactBall(object, collider);
    rocket.explosiveCollider = collider;
    rocket.effect = AddBlastEffect(object.transform());
    rocket.rocketRenderer = AddModel(object, "rocket.glb");
    return object;
}

/// A rocket of a salvo: it wanders at launch and leaves a trail of sparks.
engine::GameObject& BuildFirework() {
    auto& object = BuildRocket<Firework>("Firework");
    // BuildRocket returns only the object, so the component is looked up again; it cannot be null,
    // having just been added there.
    auto& firework = *object.GetComponent<Firework>();
    // Strong at launch, calmer later: the salvo fans out, then flies true.
    firework.pathRandomnessCurve = engine::AnimationCurve::Linear(0, 1, 0.5f, 0.3f);
    auto& trail = AddEffect("Trail", object.transform(), "spark.png");
    trail.looping = true;
    // At 60 a second and 0.3 s of life, about 18 sparks exist at once. With no speed and in world
    // space each stays where it was born, and that is what draws the path.
    trail.rateOverTime = 60;
    trail.startLifetime = 0.3f;
    trail.startSpeed = 0;
    trail.startSize = 0.1f;
    trail.simulationSpace = engine::ParticleSpace::World;
    firework.trailParticle.emplace_back(trail);
    return object;
}

// Does not go through AddContactBall: the body keeps its defaults, neither made kinematic nor
// freed from gravity, and the ball is larger, 0.2 against 0.15.
engine::GameObject& BuildGasCan() {
    auto& object = engine::GameObject::Create("GasCanBomb");
    auto& can = object.AddComponent<GasCanBomb>();
    object.layer = ArsenalLayers::Projectile;
    auto& ball = object.AddComponent<engine::SphereCollider>();
    ball.SetRadius(0.2f);
    ball.SetTrigger(true);
    can.explosiveCollider = ball;
    object.AddComponent<engine::Rigidbody>();
    can.effect = AddBlastEffect(object.transform());
    AddModel(object, "gas_can_thrown.glb");
    return object;
}

// Has neither collider nor body, so nothing on this object raises contacts of its own; it carries
// the zone's component and the blast to show.
engine::GameObject& BuildExplosiveZone() {
    auto& object = engine::GameObject::Create("ExplosiveZone");
    auto& zone = object.AddComponent<ExplosiveZone>();
    zone.effect = AddBlastEffect(object.transform());
    return object;
}

// A trigger sphere on a kinematic body, so it stays where it is put while others enter and leave
// it.
engine::GameObject& BuildFireZone() {
    auto& object = engine::GameObject::Create("FireEffect");
    object.layer = ArsenalLayers::FireZone;
    object.AddComponent<FireDamageZone>();
    auto& area = object.AddComponent<engine::SphereCollider>();
    // The burning area is this radius alone. The flames below have their own shape, so a change
    // here does not widen the picture.
    area.SetRadius(2);
    area.SetTrigger(true);
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    auto& flames = AddEffect("Flames", object.transform(), "flame.png");
    flames.looping = true;
    // With lifetimes of 0.5 to 1 s this keeps roughly 20 to 40 flames alive at a time.
    flames.rateOverTime = 40;
    flames.startLifetime = {0.5f, 1};
    flames.startSpeed = {0.5f, 1.5f};
    flames.startSize = {0.4f, 0.9f};
    flames.shape.kind = engine::ParticleShape::Kind::Sphere;
    return object;
}

/// A blade or a star: a contact ball moved straight by its own code, and a glint that catches the eye.
template <class Flyer>
engine::GameObject& BuildFlyer(const char* name, const char* model) {
    // Flyer must have a _rigidMovement field; the saw blade and the shuriken are both built here.
    auto& object = engine::GameObject::Create(name);
    AddModel(object, model);
    auto& flyer = object.AddComponent<Flyer>();
    // Only there because AddContactBall needs somewhere to put the collider; the flyers are given
    // no reference to it.
    engine::Collider* collider = nullptr;
    auto& body = AddContactBall(object, collider);
    auto& movement = object.AddComponent<RigidMovement>();
    movement._rigid = body;
    movement.Speed = 30;
    // Off from the start, so that an idle object in the pool does not fly away at speed 30. The
    // flyer gets the reference with which to switch it on.
    movement.SetEnabled(false);
    flyer._rigidMovement = movement;
    auto& glint = AddEffect("Glint", object.transform(), "spark.png");
    glint.looping = true;
    glint.rateOverTime = 30;
    glint.startLifetime = 0.15f;
    glint.startSpeed = 0;
    glint.startSize = 0.2f;
    // Reverses AddEffect's setting: the glint runs as soon as the object is active, without a call
    // to play it.
    glint.playOnAwake = true;
    return object;
}

// Hangs a new "Muzzle" on the first node of the arms named entry.muzzle. If the name is empty or
// not found, it goes on the weapon's own object and the offset is read in that frame instead.
// Nothing is logged, so a misspelt name shows only as flashes in the wrong place. Every call makes
// another muzzle, so call it once for a gun.
engine::Transform& AddMuzzle(const WeaponEntry& entry, engine::GameObject& object, engine::GameObject& arms) {
    engine::Transform* bone = nullptr;
    for (auto* node : arms.GetComponentsInChildren<engine::Transform>(true)) {
        if (!entry.muzzle.empty() && node->gameObject().name == entry.muzzle) {
            bone = node;
            break;
        }
    }
    auto& muzzle = engine::GameObject::Create("Muzzle", bone != nullptr ? *bone : object.transform());
    muzzle.transform().SetLocalPosition(entry.muzzleOffset);
    return muzzle.transform();
}

/// The dual pistols' left gun: its model, which the raise of the pistols shows, and its own muzzle with
/// the flash, tracer and spent cases of the shots that hand fires; its cases go out to the left, mirroring
/// the right gun's, so that neither hand throws them across the view.
void AddLeftHand(const WeaponEntry& entry, engine::GameObject& arms, engine::Transform& rightMuzzle) {
    // Two lookups by the same name: this one finds the mesh to show and hide, while the loop below
    // takes the first node of that name, which may be a bone.
    engine::GameObject* model = FindPart(arms, entry.leftGun);
    engine::Transform* bone = nullptr;
    for (auto* node : arms.GetComponentsInChildren<engine::Transform>(true)) {
        if (node->gameObject().name == entry.leftGun) {
            bone = node;
            break;
        }
    }
    // The parent is needed for the offset below. If any of the three is missing, the left hand is
    // left out as a whole and the right one works on without it.
    if (model == nullptr || bone == nullptr || bone->Parent() == nullptr) {
        engine::Log::Error("{}: no left gun {} in the arms", entry.name, entry.leftGun);
        return;
    }
    // The left gun is the right one moved sideways in the right one's frame: its muzzle moves with it.
    auto& muzzle = engine::GameObject::Create("MuzzleLeft", *bone);
    // The left gun's distance from its parent is added to the right muzzle, all in world
    // positions. With the right muzzle at x 0.2 and the left gun 0.4 to the left of its parent,
    // the new muzzle lands at x -0.2.
    muzzle.transform().SetPosition(rightMuzzle.Position() + bone->Position() - bone->Parent()->Position());
    // Hidden until the pistols come up, so that no other weapon's raise can show it.
    model->SetActive(false);
    auto& left = arms.AddComponent<SecondWeaponSelector>();
    // Filled in step with matchRightGunIndex: the left model here, and there the id of the gun it
    // goes with.
    left.guns.emplace_back(*model);
    left.matchRightGunIndex.push_back(entry.gunId);
    left.firePos = muzzle.transform();
    left.muzzleEffect = ShotEffects::AddFlash(muzzle.transform());
    left.trailEffect = ShotEffects::AddTracer(muzzle.transform());
    if (!entry.shell.empty()) {
        left.shellEffect = ShotEffects::AddShells(entry, muzzle.transform(), -1);
    }
}

// Finds or adds the handler, so that the arms carry a single one however many mechanisms ask for
// it, each filling its own field.
ArsenalEventHandle& EventsOf(engine::GameObject& arms) {
    auto* events = arms.GetComponent<ArsenalEventHandle>();
    return events != nullptr ? *events : arms.AddComponent<ArsenalEventHandle>();
}

// Links both ways: the mechanism knows its gun and the gun its mechanism. Attaching a second one
// to the same gun would replace the first in gun.shooting, though both would remain on the object.
template <class Mechanism>
Mechanism& Attach(engine::GameObject& object, Gun& gun) {
    auto& mechanism = object.AddComponent<Mechanism>();
    mechanism.gun = gun;
    gun.shooting = mechanism;
    return mechanism;
}

// Shared by the chainsaw and the blade, which differ only in what is attached before and after
// this.
MeleeMechanism& AddMelee(const WeaponEntry& entry, MeleeMechanism& melee, engine::Camera& camera) {
    melee.aimingCamera = camera;
    melee.attackRange = entry.attackRange;
    // Only a positive swingSeconds turns the scaling on. Zero leaves it off, although the value is
    // stored either way.
    melee._allowScaleAnimTime = entry.swingSeconds > 0;
    melee._animationTime = entry.swingSeconds;
    return melee;
}

// Hangs the stream from the muzzle, so it turns with the weapon, and the blood effect from the
// thrower's own object.
void AddFlame(Flamethrower& thrower, engine::Transform& muzzle) {
    auto& flames = AddEffect("Flame", muzzle, "flame.png");
    flames.looping = true;
    flames.rateOverTime = 80;
    flames.startLifetime = {0.35f, 0.5f};
    // Speed times lifetime gives the reach: from 14 * 0.35 = 4.9 to 18 * 0.5 = 9 units. These
    // particles collide, so changing either number changes how far the flame touches, not just how
    // it looks.
    flames.startSpeed = {14, 18};
    flames.startSize = {0.15f, 0.4f};
    flames.endSize = 5;
    flames.simulationSpace = engine::ParticleSpace::World;
    flames.shape.kind = engine::ParticleShape::Kind::Cone;
    flames.collision.enabled = true;
    // Lets the flames pass through trigger volumes, such as the contact balls of projectiles and
    // the fire zones built above.
    flames.collision.hitTriggers = false;
    auto& flame = flames.gameObject().AddComponent<Flame>();
    flame.effect = flames;
    flame.bloodEffect = ShotEffects::AddBlood(thrower.transform());
    thrower.flame = flame;
}

void AddLightning(ThunderGun& gun, engine::Transform& muzzle) {
    auto& object = engine::GameObject::Create("Lightning", muzzle);
    auto& manager = object.AddComponent<LightningManager>();
    // Fills as many slots as the manager has. The loop variable must stay a reference, or the
    // assignment at its end would change a copy and leave the manager without bolts.
    for (auto& slot : manager.bolts) {
        auto& boltObject = engine::GameObject::Create("Bolt", object.transform());
        auto& line = boltObject.AddComponent<engine::LineRenderer>();
        line.blend = engine::BlendMode::Additive;
        auto& bolt = boltObject.AddComponent<LighttingEffect>();
        bolt.LightingMesh = line;
        // Bolts wait hidden until one is needed.
        boltObject.SetActive(false);
        slot = bolt;
    }
    manager.bloodEffect = ShotEffects::AddBlood(object.transform());
    gun.lightning = manager;
}

// The line and the blast marker share one parent, so switching that object on or off shows or
// hides the whole preview.
void AddTrajectory(ThrowFromCamera& thrower, engine::Transform& hand) {
    auto& arc = engine::GameObject::Create("Trajectory", hand);
    auto& line = arc.AddComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.03f;
    line.startColor = line.endColor = {1, 0.9f, 0.5f, 0.8f};
    auto& preview = arc.AddComponent<TrajectoryController>();
    preview.line = line;
    auto& marker = engine::GameObject::Create("BlastArea", arc.transform());
    preview.explodeRadiusIndicator = marker;
    arc.SetActive(false);
    thrower.trajectory = preview;
}
} // namespace

// An exact, case-sensitive match against the list.
bool ArsenalPrefabs::Knows(std::string_view mechanism) {
    return std::find(Mechanisms.begin(), Mechanisms.end(), mechanism) != Mechanisms.end();
}

// Picks the gun's class. Kinds without one of their own get a plain Gun, and so does an unknown
// string, without any report; Knows is the check for that. Changing a class here breaks the
// matching cast in AddMechanism.
Gun& ArsenalPrefabs::AddGun(std::string_view mechanism, engine::GameObject& object) {
    if (mechanism == "flame") {
        return object.AddComponent<Flamethrower>();
    }
    if (mechanism == "lightning") {
        return object.AddComponent<ThunderGun>();
    }
    if (mechanism == "saw") {
        return object.AddComponent<SawLauncher>();
    }
    if (mechanism == "chainsaw") {
        return object.AddComponent<ChainSaw>();
    }
    if (mechanism == "rocket" || mechanism == "multirocket") {
        auto& launcher = object.AddComponent<RocketLauncher>();
        // These match tags in Pools, not the prefab paths: "Rocket" has 10 objects and
        // "RocketM202" 16.
        launcher.rocketPrefab = mechanism == "rocket" ? "Rocket" : "RocketM202";
        return launcher;
    }
    return object.AddComponent<Gun>();
}

// Wires one mechanism to the gun, and where the arms' events need to reach it, enters it in their
// handler. The gun must come from AddGun with this entry's mechanism: the casts for flame, rocket
// and lightning are unchecked, and a gun of another class would be undefined behaviour. The
// returned pointer is to a component on the object, so the caller does not delete it.
ShootingMechanism* ArsenalPrefabs::AddMechanism(const WeaponEntry& entry, engine::GameObject& object,
                                                Gun& gun, engine::GameObject& arms, engine::Camera& camera) {
    const std::string& kind = entry.mechanism;
    // The saw, firework and shuriken mechanisms aim with the camera's transform; most others take
    // the camera itself.
    engine::Transform& eye = camera.transform();
    if (kind == "dual") {
        auto& dual = Attach<ShootFromCamera>(object, gun);
        dual.aimingCamera = camera;
        // Must come before the effects and the left hand, which are all placed from this muzzle.
        dual.firePos = AddMuzzle(entry, object, arms);
        dual.muzzleEffect = ShotEffects::AddFlash(*dual.firePos);
        dual.trailEffect = ShotEffects::AddTracer(*dual.firePos);
        ShotEffects::Add(dual, entry, *dual.firePos);
        AddLeftHand(entry, arms, *dual.firePos);
        // Paced by the hands: the first shot may go, each later one when a hand is done.
        dual._isCooldownBasedOnAnim = true;
        dual._animFireIsDone = true;
        EventsOf(arms)._bolterTheDual = dual;
        return &dual;
    }
    if (kind == "chainsaw") {
        return &AddMelee(entry, Attach<ChainSawMechanism>(object, gun), camera);
    }
    if (kind == "blade") {
        auto& blade = AddMelee(entry, Attach<MeleeMechanism>(object, gun), camera);
        // The one thing that sets this kind apart from ordinary melee: a shield buff on the same
        // object that knows the mechanism.
        object.AddComponent<BuffDivineShield>()._shootingMechanism = blade;
        return &blade;
    }
    if (kind == "flame") {
        auto& flame = Attach<ShootFromParticle>(object, gun);
        AddFlame(static_cast<Flamethrower&>(gun), AddMuzzle(entry, object, arms));
        return &flame;
    }
    if (kind == "rocket" || kind == "multirocket") {
        auto& launcher = Attach<LaunchFromCamera>(object, gun);
        launcher.aimingCamera = camera;
        launcher.firePos = AddMuzzle(entry, object, arms);
        // The launch's flash at the tube's mouth, as every shot has one.
        launcher.muzzleEffect = ShotEffects::AddFlash(*launcher.firePos);
        // FindPart returns null when the arms have no mesh of this name, and the launcher is then
        // left without a model to show or hide.
        static_cast<RocketLauncher&>(gun).rocketModel = FindPart(arms, "RocketModel");
        // Appended, where the other handler fields are assigned: a second launcher on the same
        // arms joins the first, while a second thrower or saw would take the place of the earlier
        // one.
        EventsOf(arms).rocketLaunchers.emplace_back(launcher);
        return &launcher;
    }
    if (kind == "charge") {
        auto& charge = Attach<ShootFromRechargeGun>(object, gun);
        charge.aimingCamera = camera;
        charge.firePos = AddMuzzle(entry, object, arms);
        charge.muzzleEffect = AddEffect("ChargeFlash", *charge.firePos, "muzzle_flash.png");
        // The capacitor's rising whine while the shot gathers; the mechanism starts and stops it.
        charge.sfxRecharge = AddSound(object, "charge_hum.wav");
        charge.bloodEffect = ShotEffects::AddBlood(object.transform());
        return &charge;
    }
    if (kind == "lightning") {
        auto& thunder = Attach<ShootFromLightningManager>(object, gun);
        thunder.mainCamera = camera;
        thunder.firePos = AddMuzzle(entry, object, arms);
        // The bolts are created under the muzzle, so firePos has to be set first.
        AddLightning(static_cast<ThunderGun&>(gun), *thunder.firePos);
        return &thunder;
    }
    if (kind == "throw") {
        auto& thrower = Attach<ThrowFromCamera>(object, gun);
        thrower.aimingCamera = camera;
        thrower.throwPos = AddMuzzle(entry, object, arms);
        AddTrajectory(thrower, *thrower.throwPos);
        // The can in the hand goes with the throw and comes back with the next one.
        thrower.projectileModel = FindPart(arms, "GasCan");
        EventsOf(arms).thrower = thrower;
        return &thrower;
    }
    if (kind == "saw") {
        auto& saw = Attach<ShootFromSawLauncher>(object, gun);
        saw._aimingCamera = eye;
        saw._sawFirePos = AddMuzzle(entry, object, arms);
        EventsOf(arms).sawLauncher = saw;
        return &saw;
    }
    if (kind == "firework") {
        auto& fireworks = Attach<ShootFireworkFromCamera>(object, gun);
        fireworks.aimingCamera = eye;
        fireworks.firePos = AddMuzzle(entry, object, arms);
        EventsOf(arms).fireworks = fireworks;
        return &fireworks;
    }
    if (kind == "shuriken") {
        auto& stars = Attach<ShootFromShuriken>(object, gun);
        stars._aimingCamera = eye;
        engine::Transform& hand = AddMuzzle(entry, object, arms);
        // Four references to one and the same transform: the list has its four entries, but all of
        // them name a single point at the hand.
        stars._firePos.assign(4, engine::Ref<engine::Transform>(hand));
        stars._bloodEffect = ShotEffects::AddBlood(object.transform());
        EventsOf(arms)._shootFromShuriken = stars;
        return &stars;
    }
    // Reached before anything has been added to the object, so the caller can still attach a
    // mechanism of its own.
    return nullptr;
}

// Appends without clearing, so a second call on the same pooler would list every tag twice.
void ArsenalPrefabs::AddPools(Tolvane::ObjectPooler& pooler) {
    // The layers are set up before the pooler learns of any projectile, since the builders put
    // their objects on them.
    ArsenalLayers::Configure();
    for (const PoolSpec& pool : Pools) {
        pooler.pools.push_back({pool.tag, pool.prefab, pool.size});
    }
}

engine::GameObject& ArsenalPrefabs::BuildPools(engine::Transform* parent) {
    // Lives until the function returns, so adding the pooler and filling its list both fall within
    // the one scope.
    engine::World::BuildScope scope;
    auto& object = parent != nullptr ? engine::GameObject::Create("ArsenalPools", *parent)
                                     : engine::GameObject::Create("ArsenalPools");
    AddPools(object.AddComponent<Tolvane::ObjectPooler>());
    return object;
}

// The paths are repeated in Pools, so a rename has to be made in both places. The lambdas spell
// out their return type because a deduced one would drop the reference and try to return the
// object by value.
void ArsenalPrefabs::Register() {
    auto& world = engine::World::Get();
    world.RegisterPrefab("Prefabs/Projectiles/Rocket",
                         []() -> engine::GameObject& { return BuildRocket<Rocket>(); });
    world.RegisterPrefab("Prefabs/Projectiles/RocketM202",
                         []() -> engine::GameObject& { return BuildRocket<RocketM202>(); });
    world.RegisterPrefab("Prefabs/Projectiles/Firework",
                         []() -> engine::GameObject& { return BuildFirework(); });
    world.RegisterPrefab("Prefabs/Projectiles/GasCanBomb",
                         []() -> engine::GameObject& { return BuildGasCan(); });
    world.RegisterPrefab("Prefabs/Projectiles/ExplosiveZone",
                         []() -> engine::GameObject& { return BuildExplosiveZone(); });
    world.RegisterPrefab("Prefabs/Projectiles/FireEffect",
                         []() -> engine::GameObject& { return BuildFireZone(); });
    world.RegisterPrefab("Prefabs/Projectiles/Saw", []() -> engine::GameObject& {
        auto& object = BuildFlyer<SawBehaviour>("Saw", "saw_blade.glb");
        auto& saw = *object.GetComponent<SawBehaviour>();
        saw.bloodEffect = ShotEffects::AddBlood(object.transform());
        saw.sfxFlight = AddSound(object, "saw_flight_loop.wav");
        // One clip has to last for a flight of any length. The blade holds the reference, so it
        // can end the sound as well as start it.
        saw.sfxFlight->SetLoop(true);
        saw.sfxBound = AddSound(object, "saw_bound.wav");
        // Its own object, so that the blade can leave it ringing when it is put away.
        saw.sfxHit = AddSound(engine::GameObject::Create("HitSound", object.transform()), "saw_hit.wav");
        return object;
    });
    world.RegisterPrefab("Prefabs/Projectiles/Shuriken", []() -> engine::GameObject& {
        return BuildFlyer<ShurikenController>("Shuriken", "shuriken.glb");
    });
    // Called without a parent, so the pools become an object of their own at the top level.
    world.RegisterPrefab(PoolsPrefabPath, []() -> engine::GameObject& { return BuildPools(); });
}

namespace {
// Constructed during static initialisation, whose order between source files the language does not
// fix, so nothing here may count on another file's registration having come first.
const Registration registration(&ArsenalPrefabs::Register);
} // namespace

} // namespace content
