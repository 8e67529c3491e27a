#pragma once

#include "weapons/mechanism/ShootingMechanism.h"

namespace engine {
class Light;
}

namespace Grimhollow {

class Flamethrower;

/// The flamethrower: a continuous flame while the trigger is held, paid in fuel by flaming time (one
/// bullet per shot period of real time). It goes out on release, on reload, when the tank runs dry and
/// when the weapon is put away.
class ShootFromParticle : public ShootingMechanism {
public:
    engine::Ref<engine::Light> lightMuzzle;
    float shootingDuration = 0; ///< real seconds of flame not yet paid for
    bool isAutoShooting = false;

    Flamethrower* flamethrower() const;

    void ApplyGunSpec() override;
    void CancelFiringRequest() override;
    void Reload() override;
    void SetActive(bool value) override;

protected:
    void OnStart() override;
    void OnDisabled() override;
    void UpdateFiring() override;

private:
    void StartAutoShooting();
    void StopAutoShooting();
    void UpdateFuel();
};

} // namespace Grimhollow
