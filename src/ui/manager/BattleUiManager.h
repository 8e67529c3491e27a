#pragma once

#include "engine/reactive/Disposable.h"
#include "framework/singletons/GlobalReference.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Grimhollow {

class BattleResultMenu;
class GameLoading;
class HudMenu;
class SceneMask;
class TutorialMenu;
class UiScreen;

/// The one hub through which every screen opens and closes. It loads screens by resource path the first
/// time they are needed ("Prefabs/UI/" + asset name), the lobby's ahead of that, and keeps the names of
/// the screen shown now and the one before it, which tracking, the weapons and the journey runner read
/// to know where the player is.
/// It decides nothing itself: the battle flow, the lobby and the popups call it.
class BattleUiManager : public Tolvane::GlobalReference<BattleUiManager> {
public:
    /// The screen shown now; "" until the first screen is named.
    static inline std::string CurrentScreen;
    static inline std::string PrevScreen;
    /// Moves the current name into PrevScreen, then names the new one.
    static void SetCurrentScreen(std::string currentScreen);

    bool isWin = false;
    bool isInAimingTutorial = false, isInShootingTutorial = false, isInSwitchingTutorial = false;
    /// The player has pressed the shoot button during the first day's battle; never cleared.
    bool hasShot = false;
    engine::Ref<engine::GameObject> notiNoInternet;
    engine::Ref<engine::GameObject> tutorialMenu;

    /// The screen of `assetName` under this manager, loading it on first need; null when no prefab has
    /// that path (logged once by the world).
    UiScreen* Screen(std::string_view assetName);
    GameLoading* GameLoadingScreen();
    BattleResultMenu* BattleResult();
    SceneMask* Mask();
    UiScreen* StartMenu() { return Screen("CanvasGameStart"); }
    UiScreen* WeaponShopMenu() { return Screen("CanvasWeaponShopMenu"); }
    UiScreen* StoreMenu() { return Screen("CanvasStore"); }
    UiScreen* SettingsMenu() { return Screen("CanvasSettings"); }
    UiScreen* GamePausedDialog() { return Screen("CanvasGamePaused"); }
    UiScreen* ResurrectMenu() { return Screen("CanvasResurrection"); }
    UiScreen* EnergyMenu() { return Screen("CanvasEnergy"); }
    engine::GameObject* DotBackground();
    HudMenu* hud() const;
    bool PreviousUiIsGameOver() const;

    // Lobby screens.
    void ShowStartMenu();
    void HideStartMenu();
    void ShowGunStoreFromStart();
    void HideGunStore(bool restorePreviousUi);
    void RestorePreviousUiFromShop();
    void ShowStoreMenu();
    void ShowSettingsMenu();
    void HideSettings();
    void ShowEnergyMenu();
    void ShowNoInternetNoti();
    void ShowBattlePass();
    void HideBattlePass();
    void ShowIAPShop();
    void ShowIAPShopFromStart();
    void ShowShopFromSpecialShop();
    void ShowFeedbackFromRating();
    void ShowThankYouFromFeedback();
    void ShowNoAdsOffer(std::function<void()> nextStep);
    /// The gold or diamond pack offer for an amount the player is short of (the offer subtracts what
    /// the player owns).
    void ShowGoldOffer(std::int64_t valueRequired);
    void ShowDiamondOffer(std::int64_t valueRequired);

    // New-weapon popups: one at a time, the rest wait in order.
    void ShowUnlockWeapon(int gunID);
    void RemoveUnLockWeaponPanel(UiScreen* unlock);
    const std::vector<engine::Ref<UiScreen>>& WeaponUnlockList() const { return weaponUnlockList_; }

    // Battle screens.
    void ShowGameOverDialog(bool win);
    void HideGameOverDialog();
    void ShowResurrectMenu();
    void HideResurrectMenu();
    void ShowGamePausedDialog();
    void HideGamePausedDialog();
    void ShowGunStoreFromGameOver(bool fromShopButton);
    void ShowStartFromGameOver();
    void ShowRatingMenu();
    void ShowSceneMask(std::function<void()> actionBehindMask);
    void HideSceneMask();
    /// Every press of the shoot button: the first day records the first shot.
    void OnShoot();
    void ShowTutorial();
    /// The second day's prompt to switch to the heavy weapon, 12 s of game time into the battle.
    void ShowSwitchHeavyTutorial();
    void StopSwitchHeavyTutorial();
    /// A weapon slot was turned on: the first two days' switch prompt, if it shows, closes.
    void HideSwitchGunTutorial();
    /// The tutorial overlay's component; null when the scene has none.
    TutorialMenu* Tutorial() const;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Remember(UiScreen* screen);
    void PopOpen(UiScreen* screen);
    void RequestBanner();
    engine::Routine SwitchHeavyPrompt();
    /// Builds the screens the lobby opens, one a frame, behind the second half of the loading bar (or in
    /// the lobby, should the bar be gone), so that none is built on the frame it first opens.
    engine::Routine BuildLobbyScreensAhead();
    /// Starts the offer sequence once the player is past the configured day.
    void StartOffersWhenDue();
    /// The offers of a returning player's first lobby, one after the other, then the banner.
    engine::Routine CheckingUserOfferData();
    /// Shows the offer of `assetName` over the lobby and waits until the player has closed it.
    engine::Routine ShowOffer(const char* assetName);
    /// A popup that has closed, taken from the gun it last showed: a gun is unlocked only once, so a
    /// popup kept for each gun would pile up cameras, lights and models for nothing. Empty when none.
    engine::Ref<UiScreen> TakeClosedUnlockPopup();
    std::map<int, engine::Ref<UiScreen>> unlockWeapon_;
    std::vector<engine::Ref<UiScreen>> weaponUnlockList_;
    engine::RoutineHandle heavyPrompt_;
    engine::Disposable battleEnd_;
    std::map<std::string, engine::Ref<UiScreen>, std::less<>> screens_;
    engine::Ref<engine::GameObject> dotBackground_;
    engine::Ref<UiScreen> previousUi_;
};

} // namespace Grimhollow
