#pragma once

#include "battle/explosives/ArsenalLayers.h"
#include "weapons/mechanism/AutomaticShootingMechanism.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Grimhollow {

/// The shurikens: a trigger cycle spends three bullets, and the throw clip's events then throw a fan
/// of three stars, 15 degrees apart about the view's up axis, from the right or the left hand.
class ShootFromShuriken : public AutomaticShootingMechanism {
public:
    enum class EHand { RightHand = 0, LeftHand = 1 };
    static constexpr int StarsPerThrow = 3;
    static constexpr float FanDegrees = 15;

    /// Throw positions: [0] the right hand's, [3] the left hand's.
    std::vector<engine::Ref<engine::Transform>> _firePos;
    engine::Ref<engine::Transform> _aimingCamera;
    std::string _bulletPrefabName = "Shuriken";
    std::uint32_t _targetMask = (1u << 0) | (1u << 10) | (1u << 11) | (1u << ArsenalLayers::Barrel);
    Impact _impact;
    engine::Ref<engine::ParticleSystem> _bloodEffect;
    std::array<glm::vec3, StarsPerThrow> _directions{};

    void Fire() override;
    /// A throw event of the clip.
    void FireByEvent(EHand hand);
    void OnMagintEvent() {}
};

} // namespace Grimhollow
