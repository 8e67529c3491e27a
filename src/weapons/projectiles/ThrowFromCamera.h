#pragma once

#include "weapons/mechanism/ThrowingMechanism.h"

#include <string>

namespace engine {
class Camera;
}

namespace Grimhollow {

class TrajectoryController;

/// The gas can: held, the force swings and, after a short hold, the arc preview shows; released, the
/// throw clip plays and its release event lobs a pooled can along the previewed arc. No crosshair.
class ThrowFromCamera : public ThrowingMechanism {
public:
    engine::Ref<engine::Camera> aimingCamera;
    std::string objectToThrow = "GasCanBomb";
    engine::Ref<TrajectoryController> trajectory;
    engine::Ref<engine::GameObject> projectileModel;
    glm::vec3 throwForce{0};
    glm::vec3 fixedThrowPos{0};
    bool canThrow = false;
    float holdTimer = 0;
    float holdThreshold = 0.15f;        ///< seconds held before the preview shows: a tap throws blind
    static constexpr float Spin = 0.5f; ///< angular impulse about the throw's direction

    void CheckReload() override;
    void RequestFiring() override;
    void CancelFiringRequest() override;
    void Reset(ResetMode mode) override;
    void Throw() override;
    /// The throw clip's release event.
    void SpawnProjectile();
    void EnableModel();
    void DisableModel();

protected:
    void UpdateFiring() override;

private:
    glm::vec3 VelocityOf(glm::vec2 swing) const;
    void ShowPreview(bool shown);
};

} // namespace Grimhollow
