/*
 * Edits the language and the touch sensitivity, which are saved at different moments. The arrows
 * change only _language, _languageIndex and the label, and Close writes the choice to the user
 * data and applies it. The slider saves on each change through a listener that exists only while
 * the screen is enabled.
 */
#include "ui/settings/SettingsMenu.h"

#include "data/UserData.h"
#include "data/texts/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/UiText.h"
#include "ui/audio/UISoundManager.h"
#include "ui/manager/BattleUiManager.h"

namespace Grimhollow {

namespace {

constexpr int Vietnamese = int(SettingsMenu::Lang::vi);

// Without a saved record the enum's own member count sets the length of the carousel.
int LanguageCount() {
    auto saved = UserData::LanguageSelected().Value();
    return saved ? saved->TotalLanguageCount() : ::Language::MemberCount;
}

} // namespace

const char* SettingsMenu::LanguageLabel(Lang language) {
    // Indexed by the enum's value, so the order here must follow the enum; the null entry holds
    // Vietnamese's place and keeps the later labels aligned.
    static constexpr const char* labels[] = {
        "DEUTSCH",  "ENGLISH", "ESPANOL", "FRANÇAIS",  "BAHASA INDONESIA",
        "ITALIANO", "日本",    "한국인",  "PORTUGUÊS", "РУССКИЙ",
        "ไทย",      "TÜRK",    nullptr,   "简体汉字",  "繁體漢字"};
    int at = int(language);
    return at >= 0 && at < int(std::size(labels)) ? labels[at] : nullptr;
}

void SettingsMenu::SetLanguage(Lang language) {
    _language = language;
    if (const char* label = LanguageLabel(language); label != nullptr && _txtLangChanged) {
        _txtLangChanged->SetText(label);
    }
}

void SettingsMenu::OnStart() {
    auto saved = UserData::LanguageSelected().Value();
    Lang language = saved ? saved->language : Lang::en;
    SetLanguage(language);
    // The index starts at the saved language, so the first arrow press moves on from what is
    // shown.
    _languageIndex = int(language);
    if (_btnLangRight) {
        _btnLangRight->onClick.Connect([this] { OnBtnLangRightClicked(); });
    }
    if (_btnLangLeft) {
        _btnLangLeft->onClick.Connect([this] { OnBtnLangLeftClicked(); });
    }
}

void SettingsMenu::OnEnabled() {
    if (sensitivitySlider) {
        // Set without notifying, and before the listener is connected, so opening the screen does
        // not save the value back.
        sensitivitySlider->SetValueWithoutNotify(float(UserData::TouchSensitivity().Value()));
        sliderListener_ =
            sensitivitySlider->onValueChanged.Connect([this](float) { ChangeSensitivitySlider(); });
    }
}

void SettingsMenu::OnDisabled() {
    // 0 means no listener is connected, as when the slider was missing on enabling.
    if (sensitivitySlider && sliderListener_ != 0) {
        sensitivitySlider->onValueChanged.Disconnect(sliderListener_);
    }
    sliderListener_ = 0;
}

void SettingsMenu::ChangeSensitivitySlider() {
    if (sensitivitySlider) {
        // The cast drops the fraction: a slider at 7.9 saves 7.
        UserData::TouchSensitivity().SetAndRaise(int(sensitivitySlider->Value()));
    }
}

void SettingsMenu::OnBtnLangRightClicked() {
    int count = LanguageCount();
    int next = _languageIndex + 1;
    // Skipped before the wrap test, so a step past the end still wraps. With Vietnamese at 12 and
    // a count of 15, 11 goes to 13 and 14 goes to 0.
    if (next < count && next == Vietnamese) {
        next = Vietnamese + 1;
    }
    if (next >= count) {
        next = 0;
    }
    _languageIndex = next;
    SetLanguage(Lang(next));
}

void SettingsMenu::OnBtnLangLeftClicked() {
    int next = _languageIndex - 1;
    if (next < 0) {
        next = LanguageCount() - 1;
    }
    // Tested after the wrap, so it also catches a wrap that lands on Vietnamese: with a count of
    // 13, going left from 0 gives 12 and then 11.
    if (next == Vietnamese) {
        next = Vietnamese - 1;
    }
    _languageIndex = next;
    SetLanguage(Lang(next));
}

void SettingsMenu::Close() {
    auto saved = UserData::LanguageSelected().Value();
    // A copy is changed and published, which keeps the record's other fields and leaves the object
    // that others may still hold untouched.
    auto record = saved ? std::make_shared<::Language>(*saved) : std::make_shared<::Language>();
    record->language = _language;
    UserData::LanguageSelected().SetAndRaise(record);
    Ultility::Localization::Localization::Instance().LocalizationLanguage(_language);
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlayClickCancel();
    }
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideSettings();
    }
}

} // namespace Grimhollow
