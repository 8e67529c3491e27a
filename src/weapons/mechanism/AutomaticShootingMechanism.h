#pragma once

#include "weapons/mechanism/ShootingMechanism.h"

namespace engine {
class Light;
class ParticleSystem;
} // namespace engine

namespace Grimhollow {

/// Fires a shot each time the cooldown has run out while the trigger is held, or, for weapons paced by
/// their hand animation, each time the arms say the previous shot is done. The base of the hitscan
/// guns and of the launchers.
class AutomaticShootingMechanism : public ShootingMechanism {
public:
    engine::Ref<engine::ParticleSystem> muzzleEffect;
    engine::Ref<engine::Transform> firePos;
    engine::Ref<engine::Light> lightMuzzle;
    int lightIntensity = 30000;
    float countMuzzleEffect = 0.1f; ///< seconds the muzzle light takes to fade out
    float coolDown = 0;             ///< real seconds before the next shot may go
    float _countMuzzleEffect = 0;
    float shootSpeedScale = 1;
    /// The camera shaker's strength (0 to 1) each shot raises it to; 0 leaves the camera still.
    float fireShake = 0;
    bool _isCooldownBasedOnAnim = false;
    bool _animFireIsDone = false;
    bool _isInCooldownTime = false;

    float ReadinessPercent() const;

    void ApplyAnimationScales() override;
    void CancelFiringRequest() override;
    void Reload() override;
    void SetActive(bool value) override;
    void Reset(ResetMode mode) override;

    /// One shot; the weapon kinds extend it with what the shot does.
    virtual void Fire();
    virtual void PlayMuzzleEffect();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void UpdateFiring() override;
    /// Each shot kicks the view by `fireShake`.
    void ShakeCamera();
};

} // namespace Grimhollow
