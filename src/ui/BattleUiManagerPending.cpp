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

// The battle flow's calls: the screen names only.
void SceneMask::StartMasking(std::function<void()> actionBehindMask) {
    if (actionBehindMask) {
        actionBehindMask();
    }
}
engine::GameObject* BattleUiManager::DotBackground() {
    return nullptr;
}
void BattleUiManager::HideStartMenu() {}
void BattleUiManager::ShowGameOverDialog(bool) {
    SetCurrentScreen("GameOver");
}
void BattleUiManager::ShowResurrectMenu() {
    SetCurrentScreen("Resurrect");
}
void BattleUiManager::ShowGamePausedDialog() {
    SetCurrentScreen("GamePaused");
}
void BattleUiManager::HideGamePausedDialog() {
    CurrentScreen = PrevScreen;
}
void BattleUiManager::ShowGunStoreFromGameOver(bool) {
    CurrentScreen = "WeaponShop";
    PrevScreen = "GameOver";
}
void BattleUiManager::ShowStartFromGameOver() {
    CurrentScreen = "Start";
    PrevScreen = "GameOver";
}
void BattleUiManager::ShowRatingMenu() {
    SetCurrentScreen("Rating");
}
void BattleUiManager::ShowTutorial() {
    SetCurrentScreen("Tutorial");
}
void BattleUiManager::ShowSwitchHeavyTutorial() {
    SetCurrentScreen("BazookaTutorial");
}
void BattleUiManager::StopSwitchHeavyTutorial() {}
void BattleUiManager::HideSceneMask() {}

} // namespace Grimhollow
