#pragma once

#include "framework/singletons/GlobalReference.h"

namespace Grimhollow {

/// The life of one battle. Only what the screens call is declared here so far.
class BattleFlow : public Tolvane::GlobalReference<BattleFlow> {
public:
    bool isInBattle = false;
    bool isPaused = false;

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
