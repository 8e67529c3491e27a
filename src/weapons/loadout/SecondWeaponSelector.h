#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace Grimhollow {

/// The left-hand weapon of the dual pistols: the model shown in the left hand, and the tracer, fire
/// point, muzzle flash and spent cases of the shots that hand fires.
class SecondWeaponSelector : public engine::Component {
public:
    /// The left-hand models, and for each the weapon id it goes with.
    std::vector<engine::Ref<engine::GameObject>> guns;
    std::vector<int> matchRightGunIndex;
    engine::Ref<engine::GameObject> currentGun;
    engine::Ref<engine::ParticleSystem> trailEffect;
    engine::Ref<engine::Transform> firePos;
    engine::Ref<engine::ParticleSystem> muzzleEffect;
    /// One case a shot of the left hand; without it the right gun throws them.
    engine::Ref<engine::ParticleSystem> shellEffect;

    /// Shows the model of weapon `gunId` (the last one listed for it; the first model when none is).
    void SetupSecondWeapon(int gunId);
};

} // namespace Grimhollow
