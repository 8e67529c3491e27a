#pragma once

#include "weapons/mechanism/ShootingMechanism.h"

#include <glm/vec2.hpp>

namespace Grimhollow {

/// Throws on release: while the trigger is held the throw force swings between a minimum and a
/// maximum, and letting go throws with the force of that moment.
class ThrowingMechanism : public ShootingMechanism {
public:
    engine::Ref<engine::Transform> throwPos;
    glm::vec2 minForce{8, 3};  ///< forward and upward speed of the softest throw, m/s
    glm::vec2 maxForce{20, 6}; ///< of the hardest
    glm::vec2 force{0};
    float speed = 2;        ///< radians a second of the swing: π / speed seconds from soft to hard
    float desiredValue = 0; ///< the swing's position, unclamped
    float timeValue = 0;    ///< game seconds since the trigger went down
    float shootSpeedScale = 1;
    bool isAiming = false;
    float coolDown = 0; ///< game seconds before the next throw

    void ApplyAnimationScales() override;
    void RequestFiring() override;
    void CancelFiringRequest() override;
    virtual void Throw();

protected:
    void OnUpdate() override;
    void UpdateFiring() override;
    void UpdateThrowForce();
};

} // namespace Grimhollow
