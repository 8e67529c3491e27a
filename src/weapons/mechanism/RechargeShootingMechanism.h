#pragma once

#include "weapons/mechanism/ShootingMechanism.h"

namespace engine {
class Light;
class ParticleSystem;
} // namespace engine

namespace Grimhollow {

/// Charges while the trigger is held and fires by itself when the charge is full; letting go early
/// throws the charge away.
class RechargeShootingMechanism : public ShootingMechanism {
public:
    engine::Ref<engine::ParticleSystem> muzzleEffect;
    engine::Ref<engine::Transform> firePos;
    engine::Ref<engine::Light> lightMuzzle;
    int lightIntensity = 30000;
    float countMuzzleEffect = 0.1f; ///< seconds the muzzle light takes to fade
    engine::Ref<engine::AudioSource> sfxRecharge;
    float coolDown = 0; ///< game seconds before the next charge may start
    float _countMuzzleEffect = 0;
    float shootSpeedScale = 1;
    float rechargeTime = 1; ///< game seconds of charge a shot needs
    float timer = 0;        ///< game seconds charged so far
    engine::Ref<engine::GameObject> rechargeEffect;
    engine::Ref<engine::ParticleSystem> magParticles;
    engine::Ref<engine::ParticleSystem> smokeParticles;

    float ReadinessPercent() const;

    void ApplyAnimationScales() override;
    void CancelFiringRequest() override;
    void Reload() override;
    void SetActive(bool value) override;
    void Reset(ResetMode mode) override;
    virtual void Fire();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void UpdateFiring() override;

private:
    void PlayBuffEffect();
    void StopBuffEffect();
    void ShowRechargeEffect(bool shown);
};

} // namespace Grimhollow
