#pragma once

#include "framework/singletons/GlobalReference.h"

#include <cstdint>
#include <string>

namespace Grimhollow {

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
};

} // namespace Grimhollow
