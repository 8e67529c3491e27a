#pragma once

#include "data/waves/ResetMode.h"
#include "engine/reactive/StreamError.h"
#include "engine/reactive/Subject.h"
#include "framework/singletons/GlobalReference.h"

namespace Grimhollow {

class AdditionalSceneManager;

/// The life of one battle in both game modes: its start, the goldrush's chained waves, pause and
/// resume, the end won or lost, and the ways out of the result screen. Tells the rest of the game
/// through six parameterless events, each raised as the last step of its operation.
class BattleFlow : public Tolvane::GlobalReference<BattleFlow> {
public:
    engine::Ref<AdditionalSceneManager> sceneManager;
    /// The reset mode the next start hands to the wave reset; a start uses it up.
    ResetMode nextAction = ResetMode::RETRY;
    bool isInBattle = false;
    /// Written by the pause screen.
    bool isPaused = false;

    engine::Subject<engine::Unit> OnBattleStart;
    engine::Subject<engine::Unit> OnBattleEnd;
    engine::Subject<engine::Unit> OnBattleExit;
    engine::Subject<engine::Unit> OnNextEndlessWave;
    engine::Subject<engine::Unit> OnBattlePaused;
    engine::Subject<engine::Unit> OnBattleResume;

    // Starting (the screens call these).
    void StartBattleFromLoadingScreen();
    void FinishLoading();
    void StartBattleFromStartMenu();
    void StartBattleFromGameOver();
    void StartBattle();
    void Handle_OnRequestNextEndlessWave();
    void PauseBattle();
    void ResumeBattle();

    // Ending and the ways out of the result screen.
    void EndBattle(bool isWin);
    void FinalizeRewardGold();
    void OnBattleWon();
    void OnBattleLost();
    /// The revive offer of a lost battle was answered: a revive takes the battle up again, a refusal or a
    /// failed video ends it. Called by the revive screen.
    void EndReviveOffer(bool revived);
    void NextBattle();
    void NextBattleFunc();
    void RetryBattle();
    void GiveUp();
    void ExitBattle();
    void StopTutorialOnExitBattle();
    /// Renews the daily revive allowance on the first launch of a calendar day (local time).
    void CheckNewDayLogin();

protected:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

private:
    void NormalStart();
    void GoldrushStart();
    void StartMusicAndBanner();
    static void PlayBattleMusic();
    void StartTracking();
    void Conclude();
    static void RequestBanner();

    engine::Ref<class WeaponSelector> watchedWeapons_;
    bool reviveOffered_ = false;
};

} // namespace Grimhollow
