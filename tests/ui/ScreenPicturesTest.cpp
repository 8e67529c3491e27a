/*
 * Opens a row of screens, lets each settle and saves it as a PNG at three window sizes. The only
 * checks are that the renderer starts and each file is written; the looks are judged by eye. The
 * screens share one world and are opened in order, each on top of what the last one left.
 */
#include "UiWorld.h"

#include "battle/Scoring.h"
#include "data/tables/BattleWaveConfig.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/HudMenu.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/manager/GameLoading.h"
#include "ui/result/BattleResultMenu.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace Grimhollow;

namespace {

struct Size {
    int width, height;
};

} // namespace

// Every screen of the first battle drawn at 16:9, 4:3 and 21:9, into build/<preset>/ui-shots, to be
// looked at. Skipped where no offscreen GL context can be had.
TEST_F(UiWorld, EveryScreenDrawsAtEveryShape) {
    // SDL reads this when its video starts, so it must be set before the window is opened. The
    // last argument replaces any driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // One window large enough for every shape; each picture is drawn into its corner.
    auto window = engine::Window::Open({2560, 1080, false, false, "shots"});
    if (!window) {
        GTEST_SKIP() << "no offscreen GL context";
    }
    // Initialize needs the GL context that comes with the window, hence the order.
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Initialize());
    std::filesystem::path folder = std::filesystem::path(GRIM_BINARY_DIR) / "ui-shots";
    std::filesystem::create_directories(folder);
    auto& ui = *BattleUiManager::Instance();
    // Sample figures set before any screen opens, so that the pictures show numbers of realistic
    // width.
    Scoring::GoldInWave().SetValue(1250);
    Scoring::ZombiesInWave().SetValue(24);
    Scoring::ZombieKilledInWave().SetValue(7);
    UserData::Gold().SetValue(48210);
    UserData::FirstAid().SetValue(3);
    // Entries count from zero, so index 5 is the sixth day and six entries are the fewest that
    // hold it. The others keep their defaults.
    auto waves = std::make_shared<Tolvane::BattleWaveConfig>();
    waves->dataArray.resize(6);
    waves->dataArray[5].WaveName = "Day 6";
    waves->Singleton();
    struct Screen {
        const char* name;
        std::function<void()> open;
        double settle; ///< seconds until the entrance and its pop-ins are over
    };
    // The order matters: the HUD entry clears the loading screen away, the win entry hides the
    // HUD, and the long words are written over the labels of the lost result opened just before.
    const Screen screens[] = {
        {"loading", [] {}, 1.0},
        {"hud",
         [&] {
             ui.GameLoadingScreen()->gameObject().SetActive(false);
             HudMenu::Instance()->ShowWaveDay();
         },
         1.0},
        {"result-win",
         [&] {
             HudMenu::Instance()->gameObject().SetActive(false);
             ui.ShowGameOverDialog(true);
         },
         3.2},
        {"result-lose", [&] { ui.ShowGameOverDialog(false); }, 1.0},
        // The longest words of the languages shipped, to see that every label still fits its box.
        {"result-lose-long-words",
         [&] {
             auto& border = ui.BattleResult()->border->transform();
             const std::pair<const char*, const char*> texts[] = {
                 {"Lose/Result.Retry/Label", "ERNEUT VERSUCHEN"},
                 {"Lose/Result.Shop/Label", "WAFFENGESCHÄFT"},
                 {"Lose/Result.GiveUp/Label", "ยอมแพ้ไปก่อน"},
                 {"Lose/Result.Exit/Label", "ロビーへ戻る"},
                 {"Lose/Fallen", "DER POSTEN IST GEFALLEN, VERTEIDIGE IHN MORGEN"},
             };
             for (auto [path, text] : texts) {
                 // A path that is not found is passed over, so a renamed label does not fail the
                 // test but shows up in the picture with its usual text.
                 if (auto* label = border.Find(path)) {
                     label->gameObject().GetComponent<engine::UiText>()->SetText(text);
                 }
             }
         },
         0.5},
    };
    const Size sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    // Five screens at three sizes give fifteen files, named like hud-1280x720.png. Each screen
    // settles once, and its three pictures are taken without any time passing between them.
    for (const auto& screen : screens) {
        screen.open();
        Seconds(screen.settle);
        for (auto size : sizes) {
            // The size has to be set before the draw list is fetched, so that the interface is
            // laid out for the shape about to be drawn.
            engine::UiSystem::Get().SetWindowSize(size.width, size.height);
            renderer.SetInterface(&engine::UiSystem::Get().DrawList());
            renderer.DrawFrame(size.width, size.height);
            auto file = folder / (std::string(screen.name) + "-" + std::to_string(size.width) + "x" +
                                  std::to_string(size.height) + ".png");
            EXPECT_TRUE(renderer.SaveFrame(file.string())) << file;
        }
        // Back to the first size, so the next screen's entrance does not play at the wide shape
        // drawn last.
        engine::UiSystem::Get().SetWindowSize(1280, 720);
    }
}
