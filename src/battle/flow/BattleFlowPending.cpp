// TEMPORARY: the battle developer replaces this file with the battle flow. Until then only the screens'
// side of each step is here: the wave, the spawner and the player are the battle's own work.
#include "battle/flow/BattleFlow.h"

#include "engine/core/Time.h"
#include "ui/audio/MusicManager.h"
#include "ui/hud/HudMenu.h"
#include "ui/manager/BattleUiManager.h"

namespace Grimhollow {

namespace {
BattleUiManager* Ui() {
    return BattleUiManager::Instance();
}
void LobbyMusic() {
    if (MusicManager::Instance() != nullptr) {
        MusicManager::Instance()->PlayLobbyTrack();
    }
}
} // namespace

void BattleFlow::FinishLoading() {
    if (Ui() != nullptr) {
        Ui()->ShowStartMenu();
    }
}

void BattleFlow::StartBattleFromLoadingScreen() {
    BattleUiManager::CurrentScreen = "Battle";
    engine::Time::SetScale(1);
    isInBattle = true;
    if (HudMenu::Instance() != nullptr) {
        HudMenu::Instance()->gameObject().SetActive(true);
        HudMenu::Instance()->ShowWaveDay();
    }
}

void BattleFlow::NextBattle() {
    LobbyMusic();
    if (Ui() != nullptr) {
        Ui()->ShowStartFromGameOver();
    }
}

void BattleFlow::ExitBattle() {
    NextBattle();
}

void BattleFlow::RetryBattle() {
    LobbyMusic();
    if (Ui() != nullptr) {
        Ui()->ShowGunStoreFromGameOver(false);
    }
}

void BattleFlow::GiveUp() {
    RetryBattle();
}

void BattleFlow::PauseBattle() {
    engine::Time::SetScale(0);
    BattleUiManager::PrevScreen = "Battle";
    if (Ui() != nullptr) {
        Ui()->ShowGamePausedDialog();
    }
}

void BattleFlow::ResumeBattle() {
    engine::Time::SetScale(1);
    if (Ui() != nullptr) {
        Ui()->HideGamePausedDialog();
    }
}

// Stands for the battle's start until the battle flow lands: the battle is under way.
void BattleFlow::StartBattleFromGameOver() {
    isInBattle = true;
}

} // namespace Grimhollow
