#pragma once

#include "framework/singletons/GlobalReference.h"

#include <functional>

#include <cstdint>
#include <string>

namespace Grimhollow {

/// The first-battle tutorial screen.
class TutorialMenu : public engine::Component {
public:
    bool hasShownAimingTut = false;
};

/// The full-screen mask that hides a scene change.
class SceneMask : public engine::Component {
public:
    /// Fades the mask in, ignoring the time scale, then runs the action behind it.
    void StartMasking(std::function<void()> actionBehindMask);
};

/// The screen manager of the whole game. Only what the weapons and the lobby call is declared so far.
class BattleUiManager : public Tolvane::GlobalReference<BattleUiManager> {
public:
    /// The screen shown now and the one before it; empty at start.
    static inline std::string CurrentScreen;
    static inline std::string PrevScreen;
    /// Moves the current name into PrevScreen, then names the new one.
    static void SetCurrentScreen(const std::string& currentScreen);

    /// The battle that just ended was won; the rating popup reads it.
    bool isWin = false;

    void ShowStartMenu();
    void ShowGunStoreFromStart();
    void HideGunStore(bool restorePreviousUi);
    void ShowStoreMenu();
    void ShowSettingsMenu();
    void ShowEnergyMenu();
    void ShowBattlePass();
    void ShowNoInternetNoti();
    void ShowGoldOffer(std::int64_t valueRequired);
    void ShowDiamondOffer(std::int64_t valueRequired);
    void ShowFeedbackFromRating();
    void ShowThankYouFromFeedback();

    // What the battle flow calls.
    engine::Ref<TutorialMenu> tutorialMenu;
    engine::Ref<SceneMask> sceneMask;
    /// The dotted lobby background, or null.
    static engine::GameObject* DotBackground();
    void HideStartMenu();
    void ShowGameOverDialog(bool isWin);
    void ShowResurrectMenu();
    void ShowGamePausedDialog();
    void HideGamePausedDialog();
    void ShowGunStoreFromGameOver(bool fromShopButton);
    void ShowStartFromGameOver();
    void ShowRatingMenu();
    void ShowTutorial();
    void ShowSwitchHeavyTutorial();
    /// Stops the heavy-weapon tutorial routine when a battle is left.
    void StopSwitchHeavyTutorial();
    void HideSceneMask();
};

} // namespace Grimhollow
