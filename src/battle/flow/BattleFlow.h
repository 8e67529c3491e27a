#pragma once

#include "engine/reactive/StreamError.h"
#include "engine/reactive/Subject.h"
#include "framework/singletons/GlobalReference.h"

namespace Grimhollow {

/// The life of one battle. Only what the weapons use is declared here so far.
class BattleFlow : public Tolvane::GlobalReference<BattleFlow> {
public:
    bool isInBattle = false;
    /// Starts the next battle from the weapon shop; the trial gun, if any, is already equipped.
    void StartBattleFromGameOver();
    /// The battle's end goes on after the rating popup: the result screen, or the revive offer.
    void OnBattleWon();
    void OnBattleLost();
    /// The battle starts: the weapon rack raises the chosen weapon.
    engine::Subject<engine::Unit> OnBattleStart;
    /// The battle is paused: the trigger is released.
    engine::Subject<engine::Unit> OnBattlePaused;
};

} // namespace Grimhollow
