#pragma once

#include "battle/explosives/ArsenalLayers.h"
#include "weapons/mechanism/AutomaticShootingMechanism.h"

#include <cstdint>

namespace engine {
class Camera;
}

namespace Grimhollow {

class RocketLauncher;

/// The rocket launcher: the trigger starts the shot clip, whose launch event sends one pooled rocket
/// from the muzzle towards the aimed point.
class LaunchFromCamera : public AutomaticShootingMechanism {
public:
    static constexpr float Range = 200;            ///< metres of the aiming ray
    static constexpr float ShowModelBefore = 0.2f; ///< seconds before the cooldown ends the next rocket shows

    engine::Ref<engine::Camera> aimingCamera;
    std::uint32_t hitMask = (1u << 0) | (1u << 10) | (1u << 11) | (1u << ArsenalLayers::Barrel);

    RocketLauncher* launcher() const;
    /// Only the clip: the rocket leaves on its launch event.
    void Fire() override;
    /// The launch event.
    void SpawnRocket();
    glm::vec3 RocketDestination();
    void EnableRocketModel();

protected:
    void OnUpdate() override;
};

} // namespace Grimhollow
