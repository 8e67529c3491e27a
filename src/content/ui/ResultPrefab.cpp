/*
 * Builds the battle result screen in code: one canvas with a win group, a lose group, a give-up
 * dialog and a set of coin icons, all driven by a BattleResultMenu on the canvas object. The menu
 * component is created first, because the helpers store a reference to each widget it needs in its
 * fields and point the button callbacks at it. Win and lose fill the same place in the border and
 * both are left active here, so choosing one is up to the menu. Only the dialog and the coins
 * start hidden.
 */
#include "content/ui/UiKit.h"
#include "content/ui/UiPrefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "sdk/ads/HouseBanner.h"
#include "ui/result/BattleResultMenu.h"
#include "ui/theme/UiTheme.h"

namespace content::ui {

using namespace Grimhollow;

namespace {

// Same value as ScreenOrder in UiPrefabs.cpp: above the backdrop at 40 and below the loading
// screen at 100.
constexpr int ResultOrder = 50;
constexpr int CoinCount = 6; ///< coins flying to the balance; more reads richer but costs draws
// Width in reference units of the five segments together, 640 / 5 = 128 each; the track behind
// them is 24 wider, which leaves a rim of 12 at either end.
constexpr float BarWidth = 640;

// Turns a member function into a button callback. The lambda keeps a Ref and tests it on each
// click, so a click whose target is gone does nothing instead of calling through a dangling
// reference.
template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
    engine::Ref<T> ref(target);
    return [ref, method] {
        if (ref) {
            (ref.Get()->*method)();
        }
    };
}

/// The bar: five segments m1 m2 m3 m2 m1 between six points, and the arrow riding above them.
LuckyWheel& BuildBar(engine::Transform& parent) {
    auto& track = Panel("LuckyWheel", parent, {{0.5f, 0.5f}, {0, 10}, {BarWidth + 24, 70}}, UiTheme::Inset);
    auto& wheel = track.gameObject().AddComponent<LuckyWheel>();
    const glm::vec4 shades[5] = {UiTheme::Secondary,
                                 {0.45f, 0.32f, 0.12f, 1},
                                 UiTheme::Accent,
                                 {0.45f, 0.32f, 0.12f, 1},
                                 UiTheme::Secondary};
    // Segments are placed by their centres, measured from the middle of the track: i = 0 gives
    // -320 + 64 = -256, i = 2 gives 0 and i = 4 gives 256.
    float segment = BarWidth / 5;
    for (int i = 0; i < 5; ++i) {
        float x = -BarWidth / 2 + segment * (float(i) + 0.5f);
        auto& cell = Panel("Segment" + std::to_string(i), track.transform(),
                           {{0.5f, 0.5f}, {x, 0}, {segment - 6, 54}}, shades[i]);
        // Indexed from left to right like the shades, so entry 2 is the label of the bright middle
        // segment.
        wheel.txtMultiply[std::size_t(i)] = engine::Ref<engine::UiText>(
            Label("Multiplier", cell.transform(), {{0.5f, 0.5f}, {0, 0}, {segment - 16, 46}}, "x2",
                  UiTheme::Heading, UiTheme::Text, true));
    }
    // Point i is the left edge of segment i and point 5 the right end of the bar, so x runs -320,
    // -192, -64, 64, 192, 320. The points are bare rects that draw nothing; what they offer is
    // their position.
    for (int i = 0; i < 6; ++i) {
        float x = -BarWidth / 2 + segment * float(i);
        wheel.points[std::size_t(i)] = engine::Ref<engine::RectTransform>(
            Rect("Point" + std::to_string(i), track.transform(), {{0.5f, 0.5f}, {x, 52}, {4, 4}}));
    }
    // Starts on point 0 and shares the points' height of 52, so a move from one point to the next
    // is purely sideways.
    auto& arrow = Icon("Arrow", track.transform(), {{0.5f, 0.5f}, {-BarWidth / 2, 52}, {36, 36}}, "arrow",
                       UiTheme::Gold);
    // Icon returns the image, while the wheel needs the rect that carries it; both sit on the same
    // object, so the lookup finds the one Rect made.
    wheel.arrow =
        engine::Ref<engine::RectTransform>(arrow.gameObject().GetComponent<engine::RectTransform>());
    // The arrow's gold: white against the dim grey was lost beside the bright middle segment.
    wheel.multiplierTextHighlightColor = UiTheme::Gold;
    wheel.defaultTextColor = UiTheme::TextDim;
    return wheel;
}

// Fills the win side. Two pairs share a place: the wheel and the "Bonus" label at (0, 10), and the
// video button and the empty "NoVideo" rect at (-190, -130). The menu gets a reference to each
// half, so that one can stand in for the other without moving the rest of the layout.
void BuildWin(BattleResultMenu& menu, engine::Transform& border) {
    auto& win = Rect("Win", border, {{0.5f, 0.5f}, {0, -15}, {900, 440}});
    menu.win = engine::Ref<engine::GameObject>(win.gameObject());
    auto& reward = Rect("Reward", win.transform(), {{0.5f, 0.5f}, {0, 120}, {420, 80}});
    Icon("Coin", reward.transform(), {{0.5f, 0.5f}, {-110, 0}, {64, 64}}, "coin");
    menu.txtWinReward =
        engine::Ref<engine::UiText>(Label("Amount", reward.transform(), {{0.5f, 0.5f}, {80, 0}, {300, 76}},
                                          "0", UiTheme::Title, UiTheme::Gold, true));
    // The text box begins at 80 - 150 = -70 and the coin ends at -110 + 32 = -78, so left
    // alignment keeps the number 8 units from the coin however many digits it has.
    menu.txtWinReward->alignH = engine::TextAlignH::Left;
    menu.luckyWheel = engine::Ref<LuckyWheel>(BuildBar(win.transform()));
    auto& alternate = Label("Bonus", win.transform(), {{0.5f, 0.5f}, {0, 10}, {640, 60}}, "DAY CLEARED",
                            UiTheme::Heading, UiTheme::Win, true);
    Localize(alternate, "result.cleared");
    menu.luckyWheelAlternate = engine::Ref<engine::GameObject>(alternate.gameObject());
    // The text is a number and so has no text key. It must not be empty: Button makes its "Label"
    // child only for a non-empty string, and the lookup below depends on that child.
    auto& withAds = Button("Result.NextWithAds", win.transform(), {{0.5f, 0.5f}, {-190, -130}, {400, 110}},
                           UiTheme::Accent, "video", "0", Call(menu, &BattleResultMenu::OnButtonNextWithAds));
    menu.btnNextWaveWithAds = engine::Ref<AnimatedUIButton>(withAds);
    withAds.playSound = false; // each way on plays its own cue, which a click under it would double
    // The video's number is gold: the coin says so, as it does beside the day's reward above.
    Icon("Coin", withAds.transform(), {{1, 0.5f}, {-44, 0}, {48, 48}}, "coin");
    // Button hands back only the button, so its text is reached through the child name UiKit gives
    // it.
    if (auto* label = withAds.transform().Find("Label")) {
        menu.txtWinRewardWithAds =
            engine::Ref<engine::UiText>(label->gameObject().GetComponent<engine::UiText>());
    }
    auto& next =
        Button("Result.Next", win.transform(), {{0.5f, 0.5f}, {210, -130}, {300, 96}}, UiTheme::Secondary,
               "next", "NEXT", Call(menu, &BattleResultMenu::OnButtonNextClicked));
    LocalizeButton(next, "result.next");
    next.oneTimeClick = true;
    next.playSound = false;
    menu.btnNextWave = engine::Ref<AnimatedUIButton>(next);
    // Only stored on the menu; the button itself has just been built in Secondary.
    menu.nextAloneColor = UiTheme::Accent;
    // Exactly the place and size of the video button, but with no image, so it holds that part of
    // the row without drawing anything.
    auto& spacer = Rect("NoVideo", win.transform(), {{0.5f, 0.5f}, {-190, -130}, {400, 110}});
    menu.luckyWheelAlternateButton = engine::Ref<engine::GameObject>(spacer.gameObject());
}

// Fills the lose side: retry on its own line, and below it a row of three smaller buttons.
void BuildLose(BattleResultMenu& menu, engine::Transform& border) {
    auto& lose = Rect("Lose", border, {{0.5f, 0.5f}, {0, -15}, {900, 440}});
    menu.lose = engine::Ref<engine::GameObject>(lose.gameObject());
    Localize(Label("Fallen", lose.transform(), {{0.5f, 0.5f}, {0, 120}, {800, 80}}, "THE POST HAS FALLEN",
                   UiTheme::Heading, UiTheme::Lose, true),
             "result.fallen");
    auto& retry =
        Button("Result.Retry", lose.transform(), {{0.5f, 0.5f}, {0, 10}, {440, 110}}, UiTheme::Accent,
               "retry", "RETRY", Call(menu, &BattleResultMenu::OnRetryButtonClicked));
    LocalizeButton(retry, "pause.retry");
    // One Place serves all three buttons. Button takes it by value, so changing x between calls
    // does not move those already built. With a width of 260 and centres at -290, 0 and 290, the
    // gaps between them are 30.
    Place small{{0.5f, 0.5f}, {0, -120}, {260, 84}};
    small.position.x = -290;
    auto& shop = Button("Result.Shop", lose.transform(), small, UiTheme::Secondary, "shop", "SHOP",
                        Call(menu, &BattleResultMenu::OnShopButtonClicked));
    LocalizeButton(shop, "result.shop");
    small.position.x = 0;
    // Needs no variable, since its playSound is left as the widget has it, unlike the three
    // silenced below.
    LocalizeButton(Button("Result.GiveUp", lose.transform(), small, UiTheme::Secondary, "flag", "GIVE UP",
                          Call(menu, &BattleResultMenu::OnGiveUpButtonClicked)),
                   "result.giveup");
    small.position.x = 290;
    auto& exit = Button("Result.Exit", lose.transform(), small, UiTheme::Secondary, "home", "LOBBY",
                        Call(menu, &BattleResultMenu::OnExitButtonClicked));
    LocalizeButton(exit, "pause.home");
    // These ways out play their own cue; a click of the button's own would double it.
    retry.playSound = shop.playSound = exit.playSound = false;
}

// Hangs from the canvas root and not from the page, and its 4000 by 4000 shade reaches far beyond
// the 1280 by 720 page, so the dimming shows no edge in a wide window.
void BuildGiveUpDialog(BattleResultMenu& menu, engine::Transform& root) {
    auto& dialog = Rect("GiveUpConfirm", root, {{0.5f, 0.5f}, {0, 0}, {4000, 4000}});
    auto& shade = dialog.gameObject().AddComponent<engine::UiImage>();
    shade.color = UiTheme::Backdrop;
    auto& box = Panel("Box", dialog.transform(), {{0.5f, 0.5f}, {0, 0}, {640, 300}}, UiTheme::Panel);
    Localize(Label("Question", box.transform(), {{0.5f, 0.5f}, {0, 60}, {580, 110}}, "Go back one day?",
                   UiTheme::Heading, UiTheme::Text),
             "result.giveupask");
    // An empty icon name gives a button with a label only, whose text is then centred.
    auto& yes = Button("Result.GiveUpYes", box.transform(), {{0.5f, 0.5f}, {-140, -80}, {240, 84}},
                       UiTheme::Danger, "", "YES", Call(menu, &BattleResultMenu::OnGiveUpConfirmed));
    LocalizeButton(yes, "common.yes");
    yes.playSound = false; // giving up plays its own cue
    LocalizeButton(Button("Result.GiveUpNo", box.transform(), {{0.5f, 0.5f}, {140, -80}, {240, 84}},
                          UiTheme::Secondary, "", "NO", Call(menu, &BattleResultMenu::OnGiveUpCanceled)),
                   "common.no");
    menu.giveUpConfirmDialog = engine::Ref<engine::GameObject>(dialog.gameObject());
    // Without this the question would stand over the result from the first frame; the menu holds
    // the reference to bring it up.
    dialog.gameObject().SetActive(false);
}

} // namespace

// Registered under "Prefabs/UI/CanvasBattleResult" in UiPrefabs.cpp; each call builds a complete
// new screen and returns its canvas object.
engine::GameObject& BuildBattleResult() {
    auto& canvas = engine::Canvas::Create("CanvasBattleResult", ResultOrder);
    auto& root = canvas.transform();
    auto& menu = canvas.gameObject().AddComponent<BattleResultMenu>();
    // Centred in the height the banner's strip at the top leaves, as the pause panel is, so that it stays
    // clear of the banner in a 21:9 window too. The page is moved, not the panel, whose drop-in animation
    // ends at its own rest.
    auto& page = Rect("Page", root, {{0.5f, 0.5f}, {0, -sdk::HouseBanner::Height / 2}, {1280, 720}});
    auto& border = Panel("Border", page.transform(), {{0.5f, 0.5f}, {0, 0}, {960, 500}}, UiTheme::Panel);
    menu.border =
        engine::Ref<engine::RectTransform>(border.gameObject().GetComponent<engine::RectTransform>());
    auto& top = border.transform();
    auto& title =
        Label("Title", top, {{0.5f, 1}, {0, -60}, {560, 80}}, "DAY", UiTheme::Title, UiTheme::Text, true);
    menu.txtDay = engine::Ref<engine::UiText>(title);
    // This strip and the gold one below lie on the same spot under the title, and both are created
    // active, so the menu's two references are what tells them apart.
    menu._imgTitleNormal = engine::Ref<engine::GameObject>(
        Rect("NormalTitle", top, {{0.5f, 1}, {0, -110}, {120, 6}}).gameObject());
    menu._imgTitleNormal->AddComponent<engine::UiImage>().color = UiTheme::Accent;
    menu._imgTitleGoldrush = engine::Ref<engine::GameObject>(
        Rect("GoldrushTitle", top, {{0.5f, 1}, {0, -110}, {120, 6}}).gameObject());
    menu._imgTitleGoldrush->AddComponent<engine::UiImage>().color = UiTheme::Gold;
    // Anchor and pivot are both the top right corner, so the offset of -24 is the margin between
    // the panel's corner and the border's.
    auto& balance = Panel("Balance", top, {{1, 1}, {-24, -24}, {250, 64}, {1, 1}}, UiTheme::Inset);
    Icon("Coin", balance.transform(), {{0, 0.5f}, {36, 0}, {44, 44}}, "coin");
    menu.txtGold = engine::Ref<engine::UiText>(Label(
        "Gold", balance.transform(), {{0.5f, 0.5f}, {24, 0}, {170, 52}}, "0", UiTheme::Body, UiTheme::Gold));
    BuildWin(menu, top);
    BuildLose(menu, top);
    // The coins hang from the root, outside the border, so the panel's drop-in does not carry them
    // along. Each starts inactive at the centre, and the menu is given just their parent.
    auto& coins = Rect("Coins", root, {{0.5f, 0.5f}, {0, 0}, {10, 10}});
    for (int i = 0; i < CoinCount; ++i) {
        Icon("Coin" + std::to_string(i), coins.transform(), {{0.5f, 0.5f}, {0, 0}, {48, 48}}, "coin")
            .gameObject()
            .SetActive(false);
    }
    menu.goldAnimToUserMonney = engine::Ref<engine::GameObject>(coins.gameObject());
    BuildGiveUpDialog(menu, root);
    return canvas.gameObject();
}

} // namespace content::ui
