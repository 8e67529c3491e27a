#pragma once

#include "engine/reactive/StreamError.h"
#include "engine/reactive/Subject.h"
#include "framework/singletons/GlobalReference.h"

namespace Grimhollow {

/// The life of one battle. Only what the weapons and the screens use is declared here so far.
class BattleFlow : public Tolvane::GlobalReference<BattleFlow> {
public:
    bool isInBattle = false;
    bool isPaused = false;
    /// Starts the next battle from the weapon shop; the trial gun, if any, is already equipped.
    void StartBattleFromGameOver();
    /// The battle starts: the weapon rack raises the chosen weapon.
    engine::Subject<engine::Unit> OnBattleStart;
    /// The battle is paused: the trigger is released.
    engine::Subject<engine::Unit> OnBattlePaused;
    /// The battle was left, and the battle ended won or lost: battle-long effects end.
    engine::Subject<engine::Unit> OnBattleExit;
    engine::Subject<engine::Unit> OnBattleEnd;

    /// The loading screen is done for a returning player: the lobby opens.
    void FinishLoading();
    /// The very first battle, straight from the loading screen, spending no energy.
    void StartBattleFromLoadingScreen();
    void NextBattle();
    void ExitBattle();
    void RetryBattle();
    void GiveUp();
    void PauseBattle();
    void ResumeBattle();
};

} // namespace Grimhollow
