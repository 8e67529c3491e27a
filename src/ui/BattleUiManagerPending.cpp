// TEMPORARY: the screens developer replaces this file with the screen manager. These only keep the
// screen names, so the lobby's logic can run before the manager that opens the screens has landed.
#include "ui/BattleUiManager.h"

namespace Grimhollow {

void BattleUiManager::SetCurrentScreen(const std::string& currentScreen) {
    PrevScreen = CurrentScreen;
    CurrentScreen = currentScreen;
}

void BattleUiManager::ShowStartMenu() {
    SetCurrentScreen("StartMenu");
}
void BattleUiManager::ShowGunStoreFromStart() {
    SetCurrentScreen("WeaponShop");
}
void BattleUiManager::HideGunStore(bool restorePreviousUi) {
    if (restorePreviousUi) {
        SetCurrentScreen(PrevScreen);
    }
}
void BattleUiManager::ShowStoreMenu() {
    SetCurrentScreen("Store");
}
void BattleUiManager::ShowSettingsMenu() {
    SetCurrentScreen("Settings");
}
void BattleUiManager::ShowEnergyMenu() {
    SetCurrentScreen("Energy");
}
void BattleUiManager::ShowBattlePass() {
    SetCurrentScreen("BattlePass");
}
void BattleUiManager::ShowNoInternetNoti() {}
void BattleUiManager::ShowGoldOffer(std::int64_t) {}
void BattleUiManager::ShowDiamondOffer(std::int64_t) {}
void BattleUiManager::ShowFeedbackFromRating() {
    SetCurrentScreen("Feedback");
}
void BattleUiManager::ShowThankYouFromFeedback() {
    SetCurrentScreen("ThankYou");
}

} // namespace Grimhollow
