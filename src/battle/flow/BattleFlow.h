#pragma once

#include "engine/core/Signal.h"
#include "framework/singletons/GlobalReference.h"

namespace Grimhollow {

/// The life of one battle. Only what the weapons use is declared here so far.
class BattleFlow : public Tolvane::GlobalReference<BattleFlow> {
public:
    bool isInBattle = false;
    /// The battle starts: the weapon rack raises the chosen weapon.
    engine::Signal<> OnBattleStart;
    /// The battle is paused: the trigger is released.
    engine::Signal<> OnBattlePaused;
};

} // namespace Grimhollow
