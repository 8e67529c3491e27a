#pragma once

#include "weapons/hits/ShootFromCamera.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace Grimhollow {

/// The minigun: a hitscan gun whose barrels must spin up first. Holding the trigger starts the spin-up
/// on the arms; shots go, and ammunition is spent, only once the arms have reached their shooting state.
class ShootMinigunFromCamera : public ShootFromCamera {
public:
    /// The arms' state in which the barrels turn at full speed.
    static constexpr const char* ShootState = "Shoot";

    /// Shot sounds used in turn, so that the shots of a burst ring over one another instead of cutting
    /// each other off.
    std::vector<engine::Ref<engine::AudioSource>> fireSoundSources;

    void Fire() override;
    void PlayMinigunSound();
};

} // namespace Grimhollow
