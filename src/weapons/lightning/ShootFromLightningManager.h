#pragma once

#include "weapons/mechanism/AutomaticShootingMechanism.h"

namespace engine {
class Camera;
}

namespace Grimhollow {

class ThunderGun;

/// The thunder gun: a bolt strikes what the view's centre meets and chains on from there; a miss
/// strikes 5 m ahead and chains nowhere.
class ShootFromLightningManager : public AutomaticShootingMechanism {
public:
    static constexpr float MissDistance = 5; ///< metres ahead a missed bolt ends

    float shootingRange = 100; ///< metres of the aiming cast
    float bulletSize = 0.2f;   ///< metres of its radius
    engine::Ref<engine::Camera> mainCamera;

    ThunderGun* thunderGun() const;
    void ApplyGunSpec() override;
    void Fire() override;
};

} // namespace Grimhollow
