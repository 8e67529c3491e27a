#pragma once

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Grimhollow {
class ShootFromCamera;
} // namespace Grimhollow

namespace content {

struct WeaponEntry;

/// What a bullet leaves behind, as the player sees it: the flash and tracer at the muzzle, the case
/// thrown from the gun, blood where it meets a zombie, sparks off hard scenery and dust off the ground, and
/// the camera's jolt.
class ShotEffects {
public:
    /// Gives a hitscan gun all of them; `muzzle` is where its shots leave.
    static void Add(Grimhollow::ShootFromCamera& gun, const WeaponEntry& entry, engine::Transform& muzzle);
    /// A spray of blood drops and a mist, played where a shot or a projectile meets a zombie.
    static engine::ParticleSystem& AddBlood(engine::Transform& parent);
    /// The spent case, one a shot, thrown out to the gun's right (`side` 1) or left (-1) from the port
    /// beside `muzzle`, tumbling and falling out of view within a second.
    static engine::ParticleSystem& AddShells(const WeaponEntry& entry, engine::Transform& muzzle, float side);
    /// The flash at a muzzle, drawn with the arms.
    static engine::ParticleSystem& AddFlash(engine::Transform& muzzle);
    /// The streak that flies from a muzzle to where the shot lands, one particle a pellet.
    static engine::ParticleSystem& AddTracer(engine::Transform& muzzle);
};

} // namespace content
