// TEMPORARY: the battle developer replaces this file with the battle flow.
#include "battle/flow/BattleFlow.h"

namespace Grimhollow {

// Stands for the battle's start until the battle flow lands: the battle is under way.
void BattleFlow::StartBattleFromGameOver() {
    isInBattle = true;
}

} // namespace Grimhollow
