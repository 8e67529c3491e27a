#pragma once

#include "battle/explosives/ArsenalLayers.h"
#include "weapons/mechanism/RechargeShootingMechanism.h"

#include "engine/core/Ray.h"

#include <cstdint>

namespace engine {
class Camera;
}

namespace Grimhollow {

/// The charge gun's shot: each pellet is a ray that pierces everything on its line up to 200 m and
/// hurts every hit box it crosses. Its kills feed neither the streak nor the kill-time headshot.
class ShootFromRechargeGun : public RechargeShootingMechanism {
public:
    static constexpr float Range = 200;     ///< metres
    static constexpr int MaxPierced = 32;   ///< colliders one pellet can cross
    static constexpr float TrailAimAt = 10; ///< metres along the ray the tracer points at

    engine::Ref<engine::ParticleSystem> trailEffect;
    engine::Ref<engine::ParticleSystem> shellEffect;
    engine::Ref<engine::ParticleSystem> zombieExplosion;
    engine::Ref<engine::ParticleSystem> bloodEffect; ///< thrown at each hit box the shot crosses
    bool isNoDie = false;
    std::uint32_t hitMask = (1u << 0) | (1u << 10) | (1u << 11) | (1u << ArsenalLayers::Barrel);
    engine::Ref<engine::Camera> aimingCamera;
    Impact impact;

    void Fire() override;
    void CancelFiringRequest() override;
    void Reload() override;
    void KillOnHit(const engine::Ray& aimingRay);

protected:
    void OnLateUpdate() override;

private:
    void ShootToZombie();
};

} // namespace Grimhollow
