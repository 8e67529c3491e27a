#pragma once

#include "battle/explosives/ArsenalLayers.h"
#include "weapons/mechanism/AutomaticShootingMechanism.h"

#include "engine/core/Ray.h"
#include "engine/particles/ParticleEmitParams.h"

#include <array>
#include <cstdint>

namespace engine {
class Camera;
}

namespace Grimhollow {

class SecondWeaponSelector;

/// The guns whose shots hit at once: each pellet is a ray from the aiming camera, spread by the gun's
/// accuracy, that hurts the zombie hit box it meets and leaves blood, sparks and a tracer.
class ShootFromCamera : public AutomaticShootingMechanism {
public:
    static constexpr const char* BulletImpactEffectTag = "BulletImpactEffect";
    static constexpr float Range = 200; ///< metres a shot reaches
    /// The dual pistols' bullet goes on into the next zombie behind the one it hit, for this many
    /// times the gun's damage.
    static constexpr int PierceDamageFactor = 2;

    engine::Ref<engine::ParticleSystem> _bloodParticle;
    /// One particle a pellet, flying along its forward axis at a constant start speed.
    engine::Ref<engine::ParticleSystem> trailEffect;
    engine::Ref<engine::ParticleSystem> shellEffect;
    engine::Ref<engine::ParticleSystem> zombieExplosion;
    engine::Ref<engine::ParticleSystem> bulletImpactEffect;
    /// The puff of a hit on anything else that is not a zombie: the ground, a barrel.
    engine::Ref<engine::ParticleSystem> dustEffect;
    bool isNoDie = false;
    /// Zombie hit boxes and the scenery that stops shots.
    std::uint32_t hitMask = (1u << 0) | (1u << 10) | (1u << ArsenalLayers::Barrel);
    engine::Ref<engine::Camera> aimingCamera;
    Impact impact;

    void Fire() override;
    void PlayMuzzleEffect() override;
    void CancelFiringRequest() override;
    void Reload() override;

    /// Resolves one pellet.
    void KillOnHit(const engine::Ray& aimingRay);

protected:
    void OnStart() override;
    void PlayTrailEffect();
    void PlayShellEffect();
    void StopShellEffect();

private:
    void GenerateImpactEffect(const engine::RaycastHit& hit);
    void AimTrailToPoint(glm::vec3 targetPoint);
    void PlayTrailLeftEffect();
    void PierceToNextZombie(const engine::Ray& aimingRay, const engine::Transform* first);
    /// The dual pistols' left hand, when the rig has one; none for every other gun.
    SecondWeaponSelector* LeftHand() const;

    engine::ParticleEmitParams trailEmitParams;
    engine::ParticleEmitParams trailLeftEmitParams;
    std::array<engine::RaycastHit, 20> _results{}; ///< the dual pistols' second cast, without allocating
};

} // namespace Grimhollow
