/*
 * Draws the battle screens with a real renderer and saves them as PNG files. The checks cover the
 * renderer's start and each save; how the pictures look is left to the eye. The outer loop picks a
 * language, and the inner one opens a screen, waits, draws and closes it. All screens share one
 * interface, so each close must clear the way for the next open.
 */
#include "FeedbackWorld.h"

#include "data/tables/BattleWaveConfig.h"
#include "data/texts/Localization.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "ui/hud/HudMenu.h"
#include "ui/hud/KillFeedbackManager.h"
#include "ui/manager/GameLoading.h"
#include "ui/pause/GamePausedMenu.h"
#include "ui/tutorial/TutorialMenu.h"

#include <cstdlib>
#include <filesystem>

using namespace Grimhollow;

// The battle's revive, pause, tutorial and notice screens and the kill streak, in English at three
// shapes and in German, Thai and Japanese at 16:9, into build/<preset>/ui-shots, to be looked at.
TEST_F(FeedbackWorld, EveryBattleScreenDrawsInEveryCheckedLanguage) {
    // SDL reads this when its video part starts, so it has to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // 2560 and 1080 are the largest width and height drawn below.
    auto window = engine::Window::Open({2560, 1080, false, false, "shots"});
    if (!window) {
        GTEST_SKIP() << "no offscreen GL context";
    }
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Initialize());
    std::filesystem::path folder = std::filesystem::path(GRIM_BINARY_DIR) / "ui-shots";
    std::filesystem::create_directories(folder);
    auto& ui = *BattleUiManager::Instance();
    ui.GameLoadingScreen()->gameObject().SetActive(false);
    auto& texts = Ultility::Localization::Localization::Instance();
    UserData::TouchSensitivity().SetValue(5);
    auto waves = std::make_shared<Tolvane::BattleWaveConfig>();
    waves->dataArray.resize(1);
    waves->dataArray[0].WaveName = "Day 1";
    waves->Singleton();
    // Lays the interface out at the asked size, saves it under a name such as
    // pause-de-1280x720.png, then returns to 1280x720 so that the next screen opens at the usual
    // size.
    auto draw = [&](const std::string& name, int width, int height) {
        engine::UiSystem::Get().SetWindowSize(width, height);
        renderer.SetInterface(&engine::UiSystem::Get().DrawList());
        renderer.DrawFrame(width, height);
        auto file = folder / (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        EXPECT_TRUE(renderer.SaveFrame(file.string())) << file;
        engine::UiSystem::Get().SetWindowSize(1280, 720);
    };
    struct Screen {
        const char* name;
        std::function<void()> open, close;
    };
    auto* tutorial = ui.Tutorial();
    const Screen screens[] = {
        {"revive", [&] { ui.ShowResurrectMenu(); },
         [&] { ui.ResurrectMenu()->gameObject().SetActive(false); }},
        {"pause", [&] { BattleFlow::Instance()->PauseBattle(); },
         [&] { BattleFlow::Instance()->ResumeBattle(); }},
        {"pause-confirm",
         [&] {
             // The confirmation is reached through the pause dialog, so the battle is paused
             // first. The cast is unchecked and relies on that dialog being a GamePausedMenu.
             BattleFlow::Instance()->PauseBattle();
             static_cast<GamePausedMenu*>(ui.GamePausedDialog())->OnButtonHomeClicked();
         },
         [&] { BattleFlow::Instance()->ResumeBattle(); }},
        {"tutorial-aim", [&] { ui.ShowTutorial(); }, [&] { tutorial->aimTutorial->SetActive(false); }},
        {"tutorial-shoot", [&] { tutorial->ShowShootTutorial(); }, [&] { tutorial->HideShootingTutorial(); }},
        {"settings", [&] { ui.ShowSettingsMenu(); }, [&] { ui.HideSettings(); }},
        {"no-internet", [&] { ui.ShowNoInternetNoti(); }, [&] { ui.notiNoInternet->SetActive(false); }},
        {"hud-streak",
         [&] {
             // Closing tutorial-aim switches off just aimTutorial, so the menu itself is switched
             // off here, before the streak is drawn.
             ui.tutorialMenu->SetActive(false);
             KillFeedbackManager::Instance()->UpdateKill(7);
         },
         [] {}},
    };
    const std::pair<const char*, ::Language::ELocalizationLanguage> languages[] = {
        {"ja", ::Language::ELocalizationLanguage::ja},
        {"th", ::Language::ELocalizationLanguage::th},
        {"de", ::Language::ELocalizationLanguage::de},
        {"en", ::Language::ELocalizationLanguage::en}};
    UserData::CurrentWave().SetValue(0);
    // Eight screens give 8 pictures in each of three languages and 24 in English, 48 in all.
    for (auto [code, language] : languages) {
        auto record = std::make_shared<::Language>();
        record->language = language;
        UserData::LanguageSelected().SetValue(record);
        texts.LocalizationLanguage(language);
        for (const auto& screen : screens) {
            screen.open();
            // Gives entrance animations time to end, so the picture shows the screen at rest.
            Seconds(1.2);
            std::string name = std::string(screen.name) + "-" + code;
            draw(name, 1280, 720);
            if (std::string(code) == "en") {
                draw(name, 1024, 768);
                draw(name, 2560, 1080);
            }
            screen.close();
            // A screen that stopped game time must not hand the stopped clock to the next one.
            engine::Time::SetScale(1);
            Step(2);
        }
    }
}
