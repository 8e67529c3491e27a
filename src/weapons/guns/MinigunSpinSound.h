#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Grimhollow {

/// The minigun's barrels heard coming up to speed and running down, on the clip events of the arms'
/// spin-up and wind-down beside it. A wind-down cuts a spin-up short, as a released trigger does.
class MinigunSpinSound : public engine::Component {
public:
    static constexpr const char* SpinUpEvent = "OnBarrelsSpinUp";
    static constexpr const char* SpinDownEvent = "OnBarrelsSpinDown";

    engine::Ref<engine::AudioSource> spinUp;
    engine::Ref<engine::AudioSource> spinDown;

protected:
    void OnCreated() override;
};

} // namespace Grimhollow
