#pragma once

#include "data/profile/Language.h"
#include "ui/manager/UiScreen.h"

#include <cstdint>

namespace engine {
class Button;
class Slider;
class UiText;
} // namespace engine

namespace Grimhollow {

/// The settings screen: the interface language (a carousel, applied only on close), the look
/// sensitivity, and the music and sound levels through their ToggleAudio controls.
class SettingsMenu : public UiScreen {
public:
    using Lang = ::Language::ELocalizationLanguage;

    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<engine::Button> _btnLangRight, _btnLangLeft;
    engine::Ref<engine::UiText> _txtLangChanged;

    Lang GetLanguage() const { return _language; }
    /// The shown language; its label is written (Vietnamese has none, so the label keeps its text).
    void SetLanguage(Lang language);
    int LanguageIndex() const { return _languageIndex; }
    /// The carousel's label of a language; null for Vietnamese, which is never offered.
    static const char* LanguageLabel(Lang language);

    /// Saves and applies the chosen language, then leaves through the screen manager.
    void Close();
    void ChangeSensitivitySlider();
    void OnBtnLangRightClicked();
    void OnBtnLangLeftClicked();

protected:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Lang _language = Lang::en;
    int _languageIndex = 1;
    std::uint64_t sliderListener_ = 0;
};

} // namespace Grimhollow
