#include "content/weapons/ShotEffects.h"

#include "content/weapons/FirstPersonRig.h"
#include "content/weapons/WeaponRackData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "weapons/hits/ShootFromCamera.h"

namespace content {

namespace {
/// Tracers fly this fast, in metres a second; their lifetime is the distance over it.
constexpr float TracerSpeed = 120;

/// An effect at the muzzle, emitted by the gun and drawn with the arms.
engine::ParticleSystem& AddMuzzleEffect(const char* name, engine::Transform& parent, const char* picture) {
    auto& object = engine::GameObject::Create(name, parent);
    object.layer = FirstPersonRig::WeaponLayer;
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.playOnAwake = false;
    effect.looping = false;
    effect.rateOverTime = 0;
    effect.shape.kind = engine::ParticleShape::Kind::Point;
    effect.material = picture;
    effect.additive = true;
    return effect;
}

/// A one-shot effect that stays where it was born, played by the gun when a shot lands.
engine::ParticleSystem& AddBurst(const char* name, engine::Transform& parent, const char* picture,
                                 int count) {
    auto& object = engine::GameObject::Create(name, parent);
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.playOnAwake = false;
    effect.looping = false;
    // Short, so that the next shot's Play restarts it even from a minigun.
    effect.duration = 0.01f;
    effect.rateOverTime = 0;
    effect.bursts = {{.time = 0, .count = count}};
    effect.material = picture;
    effect.simulationSpace = engine::ParticleSpace::World;
    // A minigun lands twenty shots a second; a little more than one second of them.
    effect.maxParticles = 32 * count;
    return effect;
}

/// Hot flecks off metal, stone and wood, with a puff of the surface's grit behind them.
engine::ParticleSystem& AddSparks(engine::Transform& parent) {
    // Sized to read at 20 m, where the zombies stand: a fleck of a few centimetres is lost there.
    auto& sparks = AddBurst("Sparks", parent, "spark.png", 10);
    sparks.additive = true;
    sparks.startLifetime = {0.12f, 0.28f};
    sparks.startSpeed = {3, 7};
    sparks.startSize = {0.1f, 0.16f};
    sparks.endSize = 0.4f;
    sparks.gravityModifier = 0.8f;
    sparks.drag = 2;
    sparks.shape.angle = 45;
    sparks.shape.radius = 0.02f;
    auto& grit = AddBurst("Grit", sparks.transform(), "dust_puff.png", 2);
    grit.startLifetime = {0.4f, 0.6f};
    grit.startSpeed = {0.4f, 0.9f};
    grit.startSize = {0.3f, 0.45f};
    grit.startRotation = {0, 360};
    grit.startColour = {{1, 0.96f, 0.9f, 0.95f}, {0.85f, 0.82f, 0.78f, 0.95f}};
    grit.endColour = {1, 1, 1, 0};
    grit.endSize = 2.5f;
    grit.drag = 3;
    grit.shape.angle = 30;
    auto& flash = AddBurst("Flash", sparks.transform(), "spark.png", 1);
    flash.additive = true;
    flash.startLifetime = 0.07f;
    flash.startSpeed = 0;
    flash.startSize = 0.5f;
    flash.startRotation = {0, 360};
    flash.endSize = 0.3f;
    return sparks;
}

/// Earth thrown up from the ground: a squat cloud and a few clods that fall back.
engine::ParticleSystem& AddDust(engine::Transform& parent) {
    auto& dust = AddBurst("Dust", parent, "dust_puff.png", 3);
    dust.startLifetime = {0.5f, 0.8f};
    dust.startSpeed = {0.6f, 1.4f};
    dust.startSize = {0.3f, 0.45f};
    dust.startRotation = {0, 360};
    dust.endColour = {1, 1, 1, 0};
    dust.endSize = 3;
    dust.drag = 3;
    dust.gravityModifier = 0.05f;
    dust.shape.angle = 35;
    auto& clods = AddBurst("Clods", dust.transform(), "blood_drop.png", 5);
    clods.startColour = {{0.3f, 0.25f, 0.18f, 1}, {0.42f, 0.36f, 0.27f, 1}};
    clods.startLifetime = {0.3f, 0.5f};
    clods.startSpeed = {2, 4};
    clods.startSize = {0.06f, 0.1f};
    clods.gravityModifier = 1.5f;
    clods.shape.angle = 30;
    return dust;
}
} // namespace

engine::ParticleSystem& ShotEffects::AddBlood(engine::Transform& parent) {
    // Bright and thrown wide enough to read on a zombie 20 m off, at night too; cartoon, not realistic.
    auto& blood = AddBurst("Blood", parent, "blood_drop.png", 14);
    blood.startLifetime = {0.35f, 0.6f};
    blood.startSpeed = {1.5f, 4};
    blood.startSize = {0.12f, 0.2f};
    blood.startColour = {{1, 0.25f, 0.2f, 1}, {0.85f, 0.1f, 0.1f, 1}};
    blood.endSize = 0.6f;
    blood.gravityModifier = 1.2f;
    blood.shape.kind = engine::ParticleShape::Kind::Sphere;
    blood.shape.radius = 0.08f;
    auto& mist = AddBurst("Mist", blood.transform(), "blood_splat.png", 2);
    mist.startLifetime = {0.18f, 0.26f};
    mist.startSpeed = {0.2f, 0.6f};
    mist.startSize = {0.45f, 0.7f};
    mist.startRotation = {0, 360};
    mist.startColour = {{1, 0.55f, 0.5f, 1}, {1, 0.35f, 0.3f, 1}};
    mist.endColour = {1, 1, 1, 0};
    mist.endSize = 1.8f;
    mist.shape.kind = engine::ParticleShape::Kind::Sphere;
    return blood;
}

engine::ParticleSystem& ShotEffects::AddShells(const WeaponEntry& entry, engine::Transform& muzzle,
                                               float side) {
    auto& port = engine::GameObject::Create("ShellPort", muzzle);
    port.transform().SetLocalPosition({side * entry.shellPort.x, entry.shellPort.y, entry.shellPort.z});
    // Its forward points out to the gun's side, a little up and back, so that cases clear the hand and the
    // view's centre.
    port.transform().LookAt(port.transform().Position() + side * muzzle.Right() + 0.6f * muzzle.Up() -
                            0.3f * muzzle.Forward());
    auto& shells = AddBurst("Shells", port.transform(), entry.shell.c_str(), 1);
    shells.gameObject().layer = FirstPersonRig::WeaponLayer;
    shells.bursts.clear();
    shells.startLifetime = {0.6f, 0.8f};
    shells.startSpeed = {1.6f, 2.4f};
    shells.startSize = entry.shell == "shotgun_shell.png" ? 0.045f : 0.022f;
    shells.startRotation = {0, 360};
    shells.angularVelocity = {-900, 900};
    shells.gravityModifier = 1;
    shells.shape.kind = engine::ParticleShape::Kind::Cone;
    shells.shape.angle = 15;
    shells.shape.radius = 0;
    return shells;
}

engine::ParticleSystem& ShotEffects::AddFlash(engine::Transform& muzzle) {
    auto& flash = AddMuzzleEffect("MuzzleFlash", muzzle, "muzzle_flash.png");
    flash.duration = 0.05f;
    // Two overlapping flashes of different size and turn, so that no two shots look alike.
    flash.bursts = {{.time = 0, .count = 2}};
    flash.startLifetime = {0.05f, 0.07f};
    flash.startSpeed = 0;
    flash.startSize = {0.12f, 0.18f};
    flash.startRotation = {0, 360};
    flash.startColour = {{1, 0.95f, 0.8f, 1}, {1, 0.8f, 0.5f, 1}};
    flash.endSize = 1.4f;
    return flash;
}

engine::ParticleSystem& ShotEffects::AddTracer(engine::Transform& muzzle) {
    auto& tracer = AddMuzzleEffect("Tracer", muzzle, "tracer.png");
    tracer.startSpeed = TracerSpeed;
    // Thick enough to read at 20 m on a phone; the streak's picture carries the taper.
    tracer.startSize = 0.09f;
    tracer.startColour = {{1, 0.9f, 0.6f, 1}, {1, 0.9f, 0.6f, 1}};
    tracer.simulationSpace = engine::ParticleSpace::World;
    tracer.maxParticles = 64;
    return tracer;
}

void ShotEffects::Add(Grimhollow::ShootFromCamera& gun, const WeaponEntry& entry, engine::Transform& muzzle) {
    if (!entry.shell.empty()) {
        gun.shellEffect = AddShells(entry, muzzle, 1);
    }
    gun.fireShake = entry.fireShake;
    // The landing effects hang off the weapon, each moved to its hit by the gun, and drawn in the scene.
    auto& hits = engine::GameObject::Create("HitEffects", gun.transform());
    gun._bloodParticle = AddBlood(hits.transform());
    gun.bulletImpactEffect = AddSparks(hits.transform());
    gun.dustEffect = AddDust(hits.transform());
}

} // namespace content
