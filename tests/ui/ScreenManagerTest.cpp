/*
 * Checks the screen manager's bookkeeping: which screen is named current and previous, what the
 * loading screen shows as it fills, how new-weapon popups queue, and when the lobby's screens are
 * built. CurrentScreen and PrevScreen are static and shared by the manager and the screens, so a
 * wrong hand-over in one step shows up in later ones. The timings rest on a loading bar that takes
 * about two seconds to fill.
 */
#include "UiWorld.h"

#include "content/ContentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/HudMenu.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/manager/GameLoading.h"
#include "ui/manager/UiScreen.h"
#include "ui/result/BattleResultMenu.h"

using namespace Grimhollow;

// One long walk, not separate cases: each row starts from the names the row before it left, so
// rows cannot be moved or dropped without changing the expectations after them.
TEST_F(UiWorld, ScreenNamesFollowTheOrderOfTheWaysThrough) {
    auto& ui = *BattleUiManager::Instance();
    struct Case {
        std::function<void()> step;
        const char* current;
        const char* previous;
    };
    // The previous name does not simply follow the current one. Closing the pause gives Battle
    // back and leaves Battle as previous, while closing the revive offer records Resurrect. The
    // result opened from Battle still keeps Resurrect, and opening the store twice keeps Start, so
    // a repeated opening does not make a screen its own predecessor.
    const Case cases[] = {
        {[] { BattleUiManager::CurrentScreen = "Battle"; }, "Battle", ""},
        {[] { HudMenu::Instance()->OnGamePaused(); }, "GamePaused", "Battle"},
        {[&] { ui.HideGamePausedDialog(); }, "Battle", "Battle"},
        {[&] { ui.ShowResurrectMenu(); }, "Resurrect", "Battle"},
        {[&] { ui.HideResurrectMenu(); }, "Battle", "Resurrect"},
        {[&] { ui.ShowGameOverDialog(true); }, "GameOver", "Resurrect"},
        {[&] { ui.ShowGunStoreFromGameOver(true); }, "WeaponShop", "GameOver"},
        {[&] { ui.HideGunStore(true); }, "GameOver", "GameOver"},
        {[&] { ui.ShowStartFromGameOver(); }, "Start", "GameOver"},
        {[&] { ui.ShowStoreMenu(); }, "Store", "Start"},
        {[&] { ui.ShowStoreMenu(); }, "Store", "Start"},
        {[&] { ui.ShowStartMenu(); }, "StartMenu", "Store"},
    };
    for (const auto& c : cases) {
        c.step();
        Step();
        EXPECT_EQ(BattleUiManager::CurrentScreen, c.current);
        EXPECT_EQ(BattleUiManager::PrevScreen, c.previous) << "after reaching " << c.current;
    }
    // The result was opened on the way and must not stay active underneath the screens that
    // followed.
    EXPECT_FALSE(ui.BattleResult()->gameObject().ActiveSelf());
}

// A new player, on day 0, has to press play once the bar is full.
TEST_F(UiWorld, TheLoadingScreenFillsThenOffersPlayToANewPlayer) {
    UserData::CurrentWave().SetValue(0);
    auto* loading = BattleUiManager::Instance()->GameLoadingScreen();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->gameObject().ActiveInHierarchy());
    EXPECT_NE(HudMenu::Instance(), nullptr); // the HUD is there from the start, under the loading screen
    Seconds(1);
    // Half full after one second means full after two; the further 1.2 seconds make 2.2, safely
    // past the end.
    EXPECT_NEAR(loading->progress, 0.5f, 0.05f);
    EXPECT_FALSE(loading->playButton->ActiveSelf());
    Seconds(1.2);
    EXPECT_TRUE(loading->IsDone());
    EXPECT_TRUE(loading->playButton->ActiveSelf());
    EXPECT_FALSE(loading->loadingBar->gameObject().ActiveSelf());
}

TEST_F(UiWorld, NewWeaponPopupsShowOneAtATimeAndATrialGunNone) {
    // A popup with nothing but a UiScreen is enough here, as only its active flag and its place in
    // the queue are tested.
    engine::World::Get().RegisterPrefab("Prefabs/UI/CanvasUnlockWeapon", []() -> engine::GameObject& {
        auto& popup = engine::GameObject::Create("CanvasUnlockWeapon");
        popup.AddComponent<UiScreen>();
        return popup;
    });
    auto& ui = *BattleUiManager::Instance();
    BattleUiManager::CurrentScreen = "StartMenu";
    // Gun 9 is the one on trial, so announcing it must add no popup and leave the screen name
    // alone.
    UserData::CurrentTryGun().SetValue(9);
    ui.ShowUnlockWeapon(9);
    EXPECT_TRUE(ui.WeaponUnlockList().empty());
    EXPECT_EQ(BattleUiManager::CurrentScreen, "StartMenu");
    ui.ShowUnlockWeapon(5);
    ui.ShowUnlockWeapon(6);
    // Both are taken before anything closes, since a close changes the list and the positions
    // would no longer match.
    auto first = ui.WeaponUnlockList().at(0), second = ui.WeaponUnlockList().at(1);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_FALSE(second->gameObject().ActiveSelf());
    // The popup's own close, as the lobby's popup does it.
    auto close = [&](UiScreen& popup) {
        popup.gameObject().SetActive(false);
        // The name is given back before the popup leaves the list. If the next popup opened while
        // this one was still named current, it would record "Unlock Weapon" as the screen to
        // return to.
        BattleUiManager::SetCurrentScreen(BattleUiManager::PrevScreen);
        ui.RemoveUnLockWeaponPanel(&popup);
    };
    EXPECT_EQ(BattleUiManager::CurrentScreen, "Unlock Weapon");
    close(*first);
    // The next popup waits for the following frame; closing the first does not open it on the
    // spot.
    EXPECT_FALSE(second->gameObject().ActiveSelf());
    EXPECT_EQ(BattleUiManager::CurrentScreen, "StartMenu");
    Step();
    EXPECT_TRUE(second->gameObject().ActiveSelf());
    EXPECT_EQ(BattleUiManager::CurrentScreen, "Unlock Weapon");
    close(*second);
    // Two popups in a row still give the lobby its name back, not the first popup's.
    EXPECT_EQ(BattleUiManager::CurrentScreen, "StartMenu");
}

// The lobby's screens are built behind the second half of the loading bar, where a frame missed does not
// show, and built hidden: the first opening of each then builds nothing.
TEST_F(UiWorld, TheLobbysScreensAreBuiltHiddenBehindTheLoadingBar) {
    // The lobby's prefabs must be known before the bar passes its middle, or there would be
    // nothing to build ahead.
    content::RegisterContent();
    auto screens = [] { return engine::World::Get().FindObjectsOfType<UiScreen>(true); };
    // Keeps the screens themselves rather than a count, so one screen hidden and another shown
    // would not pass as unchanged.
    auto shown = [&] {
        std::vector<UiScreen*> active;
        for (auto& screen : screens()) {
            if (screen->gameObject().ActiveInHierarchy()) {
                active.push_back(screen.Get());
            }
        }
        return active;
    };
    std::size_t atBoot = screens().size();
    std::vector<UiScreen*> shownAtBoot = shown();
    // About 45% of the bar, still in its first half; the next wait brings it to 1.4 seconds, about
    // 70%.
    Seconds(0.9);
    EXPECT_EQ(screens().size(), atBoot) << "the first half of the bar is the boot's own";
    Seconds(0.5);
    std::size_t built = screens().size();
    EXPECT_GE(built, atBoot + 6);
    EXPECT_EQ(shown(), shownAtBoot) << "a screen built ahead shows before it is opened";

    const std::function<void()> firstOpenings[] = {
        [] { ui().ShowStartMenu(); },    [] { ui().ShowGunStoreFromStart(); }, [] { ui().ShowStoreMenu(); },
        [] { ui().ShowSettingsMenu(); }, [] { ui().ShowEnergyMenu(); },        [] { ui().ShowBattlePass(); },
        [] { ui().ShowIAPShop(); },
    };
    // The search includes inactive screens, so showing one built earlier leaves the count as it
    // was, while building one on opening raises it.
    for (const auto& open : firstOpenings) {
        open();
        Step();
        EXPECT_EQ(screens().size(), built) << "opened as " << BattleUiManager::CurrentScreen;
    }
}
