#pragma once

#include "ui/manager/UiScreen.h"

#include <cstdint>

namespace engine {
class Slider;
class UiText;
} // namespace engine
namespace Ultility::Localization {
class LocalizationText;
}

namespace Grimhollow {

class AnimatedUIButton;

/// The dialog of a paused battle: the wave's title, the look sensitivity, Resume, Retry and Home, with
/// Home asking first. Play stays frozen (time scale 0) until Resume or Retry; the music is dimmed.
class GamePausedMenu : public UiScreen {
public:
    engine::Ref<engine::GameObject> pausedScreen, confirmExitScreen;
    engine::Ref<engine::RectTransform> confirmBorder; ///< the confirmation's own panel
    engine::Ref<engine::UiText> waveNameText;
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<AnimatedUIButton> homeButton;
    /// The goldrush title; its value 0 is the goldrush wave's name.
    engine::Ref<Ultility::Localization::LocalizationText> _localizedWave;

    void Show() override;
    void Hide() override;
    void OnResumeButtonClicked();
    void OnRetryButtonClicked();
    void OnButtonHomeClicked();
    void OnButtonClosedConfirmScreenClicked();
    void OnExitButtonClicked();
    void ChangeSensitivitySlider();
    void UpdateWaveText();

protected:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void WriteTitle();
    std::uint64_t sliderListener_ = 0;
};

} // namespace Grimhollow
