/*
 * Drives the settings menu through its own handlers and checks what ends up in UserData. Both
 * tests open the menu on a chosen saved language and run one frame before touching it. One walks
 * the language arrows and then closes the menu; the other flips the sound switch between zero and
 * a remembered level.
 */
#include "FeedbackWorld.h"

#include "ui/settings/SettingsMenu.h"
#include "ui/settings/ToggleAudio.h"

using namespace Grimhollow;

namespace {

SettingsMenu& OpenSettings(int savedLanguage) {
    auto record = std::make_shared<::Language>();
    record->language = ::Language::ELocalizationLanguage(savedLanguage);
    // Stored before the menu is shown, because the carousel starts from the saved language.
    UserData::LanguageSelected().SetValue(record);
    BattleUiManager::Instance()->ShowSettingsMenu();
    return *dynamic_cast<SettingsMenu*>(BattleUiManager::Instance()->SettingsMenu());
}

} // namespace

TEST_F(FeedbackWorld, TheLanguageCarouselSkipsVietnameseAndWrapsBothWays) {
    // Saved Vietnamese shows no label of its own; the arrows then go round the other fourteen.
    auto& menu = OpenSettings(12);
    Step();
    // From 12 the right arrow gives 13, 14 and then wraps to 0. Left from 0 wraps back to 14, then
    // 13, then jumps over 12 to 11, and right from 11 jumps over it again to 13.
    const std::pair<bool, int> walk[] = {{true, 13},  {true, 14},  {true, 0}, {false, 14},
                                         {false, 13}, {false, 11}, {true, 13}};
    for (auto [right, expected] : walk) {
        right ? menu.OnBtnLangRightClicked() : menu.OnBtnLangLeftClicked();
        EXPECT_EQ(int(menu.GetLanguage()), expected);
    }
    EXPECT_EQ(UserData::LanguageSelected().Value()->language, ::Language::ELocalizationLanguage::vi)
        << "stepping saved the language before Close";
    menu.Close();
    // The walk ended on 13, and closing is what writes that choice to the saved record.
    EXPECT_EQ(UserData::LanguageSelected().Value()->language, ::Language::ELocalizationLanguage::zh_Hans);
    EXPECT_EQ(BattleUiManager::CurrentScreen, "StartMenu");
}

TEST_F(FeedbackWorld, TheSoundSwitchRestoresTheLastLevelOrFive) {
    auto& menu = OpenSettings(1);
    Step();
    ToggleAudio* sound = nullptr;
    for (auto* control : menu.gameObject().GetComponentsInChildren<ToggleAudio>(true)) {
        if (control->audioType == ToggleAudio::AudioType::SFX) {
            sound = control;
        }
    }
    ASSERT_NE(sound, nullptr);
    for (auto [start, restored] : {std::pair{7, 7}, std::pair{0, 5}}) {
        UserData::SoundVolume().SetValue(start);
        // Switching the object off and on makes the control take up the level just stored.
        sound->gameObject().SetActive(false);
        sound->gameObject().SetActive(true);
        // From 7, one toggle mutes to 0 and the next brings 7 back. From 0 the sound is already
        // off, so the single toggle below has no earlier level to restore and falls back to 5.
        if (start > 0) {
            sound->OnToggle();
            EXPECT_EQ(UserData::SoundVolume().Value(), 0);
            EXPECT_TRUE(sound->offSwitch->ActiveSelf());
        }
        sound->OnToggle();
        EXPECT_EQ(UserData::SoundVolume().Value(), restored) << start;
        EXPECT_TRUE(sound->onSwitch->ActiveSelf());
    }
}
