#pragma once

#include "framework/singletons/GlobalReference.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Grimhollow {

class BattleResultMenu;
class GameLoading;
class HudMenu;
class SceneMask;
class UiScreen;

/// The one hub through which every screen opens and closes. It loads screens by resource path the first
/// time they are needed ("Prefabs/UI/" + asset name), and keeps the names of the screen shown now and
/// the one before it, which tracking, the weapons and the journey runner read to know where the player is.
/// It decides nothing itself: the battle flow, the lobby and the popups call it.
class BattleUiManager : public Tolvane::GlobalReference<BattleUiManager> {
public:
    /// The screen shown now; "" until the first screen is named.
    static inline std::string CurrentScreen;
    static inline std::string PrevScreen;
    /// Moves the current name into PrevScreen, then names the new one.
    static void SetCurrentScreen(const std::string& currentScreen);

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

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void Remember(UiScreen* screen);
    std::map<std::string, engine::Ref<UiScreen>, std::less<>> screens_;
    engine::Ref<engine::GameObject> dotBackground_;
    engine::Ref<UiScreen> previousUi_;
};

} // namespace Grimhollow
