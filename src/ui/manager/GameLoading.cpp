/*
 * Turns the engine clock into a bar fill each frame until `duration` has passed, then branches on
 * the saved wave. A non-zero wave closes the screen and hands over to the battle flow; wave 0
 * swaps the bar for the Play button and waits for its click.
 */
#include "ui/manager/GameLoading.h"

#include "battle/flow/BattleFlow.h"
#include "data/UserData.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/audio/MusicManager.h"
#include "ui/audio/UISoundManager.h"

namespace Grimhollow {

void GameLoading::OnCreated() {
    gameObject().SetActive(true);
}

void GameLoading::OnUpdate() {
    auto t = float(engine::Time::Now());
    if (t < duration) {
        progress = t / duration;
        if (loadingBar) {
            loadingBar->SetProgress(progress);
        }
        // With a duration of 2, this first holds just after 1.6 s. The flag is set before the
        // manager is looked up, so the track is requested at most once.
        if (progress > 0.8f && !hasStartMusic) {
            hasStartMusic = true;
            if (MusicManager::Instance() != nullptr) {
                MusicManager::Instance()->PlayLobbyTrack();
            }
        }
        return;
    }
    if (UserData::CurrentWave().Value() != 0) {
        gameObject().SetActive(false);
        if (BattleFlow::Instance() != nullptr) {
            BattleFlow::Instance()->FinishLoading();
        }
        return;
    }
    // This part runs again each frame until the click deactivates the screen, so its steps must be
    // harmless to repeat.
    if (loadingBar) {
        loadingBar->gameObject().SetActive(false);
    }
    if (playButton) {
        playButton->SetActive(true);
    }
}

void GameLoading::OnPlayButtonClicked() {
    gameObject().SetActive(false);
    if (BattleFlow::Instance() != nullptr) {
        BattleFlow::Instance()->StartBattleFromLoadingScreen();
    }
    if (UISoundManager::Instance() != nullptr) {
        UISoundManager::Instance()->PlayEnterGame();
    }
}

} // namespace Grimhollow
