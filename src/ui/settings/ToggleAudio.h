#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Slider;
}

namespace Grimhollow {

/// An on/off switch with an optional 0 to 10 slider bound to one saved level, music or sound. Switching
/// on restores the last level it saw above 0 (5 when it never saw one).
class ToggleAudio : public engine::Component {
public:
    enum class AudioType { SFX = 0, Music = 1 };

    AudioType audioType = AudioType::SFX;
    engine::Ref<engine::GameObject> onSwitch, offSwitch;
    engine::Ref<engine::Slider> audioSlider;
    int startVolume = 0;

    void OnToggle();
    void ChangeAudio();
    void UpdateAudioState();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int Level() const;
    void Store(int level);
    std::uint64_t sliderListener_ = 0;
};

} // namespace Grimhollow
