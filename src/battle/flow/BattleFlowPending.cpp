// TEMPORARY: the battle developer replaces this file with the battle flow.
#include "battle/flow/BattleFlow.h"

namespace Grimhollow {

// Stands for the battle's start until the battle flow lands: the battle is under way.
void BattleFlow::StartBattleFromGameOver() {
    isInBattle = true;
}

// The result and revive screens are the battle flow's to open; until it lands the battle simply ends.
void BattleFlow::OnBattleWon() {
    isInBattle = false;
}
void BattleFlow::OnBattleLost() {
    isInBattle = false;
}

} // namespace Grimhollow
