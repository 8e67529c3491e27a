/*
 * Tries the button, the progress bar and the tab group by feeding pointer events and reading back
 * what the widgets show. The button and tab tests build their own canvas and put the loading
 * screen away, while the progress test uses the loading screen's own bar. Taps aim at a widget's
 * rectangle in the window, so a frame has to run after building before the first tap.
 */
#include "UiWorld.h"

#include "content/ui/UiKit.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiText.h"
#include "ui/manager/GameLoading.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/Tab.h"
#include "ui/widgets/TabGroup.h"

using namespace Grimhollow;

namespace {

// Presses and releases the same pointer at the object's centre. No frame runs in between or
// afterwards, so callers can check the result at once.
void Tap(engine::GameObject& object) {
    auto rect = object.GetComponent<engine::RectTransform>()->WindowRect();
    engine::UiInput::Feed({0, rect.CenterX(), rect.CenterY(), engine::PointerPhase::Down});
    engine::UiInput::Feed({0, rect.CenterX(), rect.CenterY(), engine::PointerPhase::Up});
}

} // namespace

TEST_F(UiWorld, ButtonsClickWhileUsableAndOneTimeButtonsOncePerShowing) {
    // Put away so that it does not take the taps meant for the test's canvas.
    ui().GameLoadingScreen()->gameObject().SetActive(false);
    auto& canvas = engine::Canvas::Create("Test", 90);
    int clicks = 0;
    auto& button = content::ui::Button("Test.Button", canvas.transform(), {{0.5f, 0.5f}, {0, 0}, {300, 100}},
                                       glm::vec4(1), "", "GO", [&clicks] { ++clicks; });
    Step();
    Tap(button.gameObject());
    button.DisableButton();
    Tap(button.gameObject());
    // Only the first tap counts, as the second met a disabled button.
    EXPECT_EQ(clicks, 1);
    // The disabled look: the panel and its label both fade, and a second disable fades nothing further.
    auto* label = button.gameObject().GetComponentInChildren<engine::UiText>();
    ASSERT_NE(label, nullptr);
    EXPECT_LT(button.image->color.a, 1.0f);
    button.DisableButton();
    // The label must sit exactly at the disabled alpha after two disables. If each one multiplied
    // the colour, an alpha of 0.5 would have dropped to 0.25.
    EXPECT_FLOAT_EQ(label->color.a, button.disabledContentAlpha);
    button.EnableButton();
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    // From here a click uses the button up: of the next two taps the first counts and fades it,
    // the second does nothing. Hiding and showing the object makes it usable again.
    button.oneTimeClick = true;
    Tap(button.gameObject());
    Tap(button.gameObject());
    EXPECT_EQ(clicks, 2);
    EXPECT_LT(label->color.a, 1.0f);
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    Tap(button.gameObject());
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiWorld, ProgressTextRoundsHalvesToEven) {
    auto& bar = ui().GameLoadingScreen()->loadingBar;
    // The halves are exact in binary, so these are true ties: 12.5 goes down to the even 12 and
    // 37.5 up to the even 38. Rounding halves up would give 13 for the first.
    const std::pair<float, const char*> cases[] = {
        {0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {1, "100%"}};
    // The mask's width at full progress, which scales in proportion: 0.125 gives 712 * 0.125 = 89.
    float full = 712;
    for (auto [progress, text] : cases) {
        bar->SetProgress(progress);
        EXPECT_EQ(bar->progressText->GetText(), text);
        EXPECT_FLOAT_EQ(bar->mask->sizeDelta.x, full * progress);
    }
}

TEST_F(UiWorld, ATabShowsItsPageAndALockedTabIgnoresTaps) {
    ui().GameLoadingScreen()->gameObject().SetActive(false);
    auto& canvas = engine::Canvas::Create("Tabs", 90);
    auto& root = content::ui::Rect("Group", canvas.transform(), {{0.5f, 0.5f}, {0, 0}, {800, 400}});
    auto& pages = content::ui::Rect("Pages", root.transform(), {{0.5f, 0.5f}, {0, -50}, {800, 300}});
    auto& bar = content::ui::Rect("Tabs", root.transform(), {{0.5f, 1}, {0, -50}, {800, 100}});
    for (int i = 0; i < 4; ++i) {
        content::ui::Rect("Page" + std::to_string(i), pages.transform(), {{0.5f, 0.5f}, {0, 0}, {10, 10}});
        // Tabs are centred at 100, 300, 500 and 700 and are 180 wide, so a gap of 20 keeps a tap
        // from reaching a neighbour.
        auto& tab = content::ui::Panel("Tab" + std::to_string(i), bar.transform(),
                                       {{0, 0.5f}, {100 + 200 * float(i), 0}, {180, 90}}, glm::vec4(1));
        tab.gameObject().AddComponent<Tab>();
    }
    // Added after the pages and tabs exist, because the group is handed neither and has to find
    // them among its children.
    auto& group = root.gameObject().AddComponent<TabGroup>();
    Step(2);
    EXPECT_TRUE(group.pages[0]->ActiveSelf()); // enabling shows the first tab
    // Locking counts from 0, so this is the third tab, the same index as in tabs and pages.
    group.LockTab(2);
    Tap(group.tabs[2]->gameObject());
    EXPECT_FALSE(group.pages[2]->ActiveSelf());
    Tap(group.tabs[3]->gameObject());
    EXPECT_TRUE(group.pages[3]->ActiveSelf());
    EXPECT_FALSE(group.pages[0]->ActiveSelf());
    // This call counts from 1, unlike LockTab: 4 means pages[3], which is already showing, and 1
    // means pages[0].
    group.SelectCurrentWeaponTab(4);
    EXPECT_TRUE(group.pages[3]->ActiveSelf());
    group.SelectCurrentWeaponTab(1);
    EXPECT_TRUE(group.pages[0]->ActiveSelf());
}
