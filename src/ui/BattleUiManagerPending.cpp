// Stands in for the screen manager until the screens land: it keeps the screen names and nothing else.
#include "ui/BattleUiManager.h"

namespace Grimhollow {
namespace {

void MoveTo(const char* screen) {
    BattleUiManager::PrevScreen = BattleUiManager::CurrentScreen;
    BattleUiManager::CurrentScreen = screen;
}

} // namespace

void SceneMask::StartMasking(std::function<void()> actionBehindMask) {
    if (actionBehindMask) {
        actionBehindMask();
    }
}

engine::GameObject* BattleUiManager::DotBackground() {
    return nullptr;
}

void BattleUiManager::ShowStartMenu() {
    MoveTo("StartMenu");
}
void BattleUiManager::HideStartMenu() {}
void BattleUiManager::ShowGameOverDialog(bool) {
    MoveTo("GameOver");
}
void BattleUiManager::ShowResurrectMenu() {
    MoveTo("Resurrect");
}
void BattleUiManager::ShowGamePausedDialog() {
    MoveTo("GamePaused");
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
    MoveTo("Rating");
}
void BattleUiManager::ShowTutorial() {
    MoveTo("Tutorial");
}
void BattleUiManager::ShowSwitchHeavyTutorial() {
    MoveTo("BazookaTutorial");
}
void BattleUiManager::StopSwitchHeavyTutorial() {}
void BattleUiManager::HideSceneMask() {}

} // namespace Grimhollow
