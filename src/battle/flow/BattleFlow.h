#pragma once

#include "data/waves/ResetMode.h"
#include "engine/core/Signal.h"
#include "framework/singletons/GlobalReference.h"

class AdditionalSceneManager;

/// The life of one battle in both game modes: its start, the goldrush's chained waves, pause and
/// resume, the end won or lost, and the ways out of the result screen. Tells the rest of the game
/// through six parameterless events, each raised as the last step of its operation.
class BattleFlow : public Tolvane::GlobalReference<BattleFlow> {
public:
    engine::Ref<AdditionalSceneManager> sceneManager;
    /// The reset mode the next start hands to the wave reset; a start uses it up.
    Grimhollow::ResetMode nextAction = Grimhollow::ResetMode::RETRY;
    bool isInBattle = false;
    /// Written by the pause screen.
    bool isPaused = false;

    engine::Signal<> OnBattleStart;
    engine::Signal<> OnBattleEnd;
    engine::Signal<> OnBattleExit;
    engine::Signal<> OnNextEndlessWave;
    engine::Signal<> OnBattlePaused;
    engine::Signal<> OnBattleResume;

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
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;

private:
    void NormalStart();
    void GoldrushStart();
    void StartMusicAndBanner();
    void StartTracking();
    static void RequestBanner();

    engine::Ref<class PlayerHealth> watchedHealth_;
    engine::Ref<class SpawnZombies> watchedSpawner_;
    engine::Ref<class WeaponSelector> watchedWeapons_;
    std::uint64_t onDieConnection_ = 0;
    std::uint64_t nextWaveConnection_ = 0;
    std::uint64_t weaponConnection_ = 0;
};
