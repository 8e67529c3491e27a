#pragma once

#include "battle/explosives/ArsenalLayers.h"
#include "weapons/mechanism/AutomaticShootingMechanism.h"

#include "engine/core/Ray.h"

#include <cstdint>
#include <string>

namespace Grimhollow {

class SawLauncher;

/// The saw launcher: each shot sends one pooled blade along the aimed ray. What the ray meets at the
/// moment of the shot is the blade's first victim; a boss's object or weak spot on it is hurt at once.
class ShootFromSawLauncher : public AutomaticShootingMechanism {
public:
    static constexpr float Range = 200; ///< metres of the aiming ray

    engine::Ref<engine::Transform> _sawFirePos;
    engine::Ref<engine::Transform> _aimingCamera;
    std::string _sawPrefabName = "Saw";
    std::uint32_t _targetMask = (1u << 0) | (1u << 10) | (1u << 11) | (1u << ArsenalLayers::Barrel);
    Impact _impact;

    SawLauncher* sawLauncher() const;
    void Fire() override;
    void KillOnHit(const engine::Ray& aimingRay);
    void OnMagintEvent();
};

} // namespace Grimhollow
