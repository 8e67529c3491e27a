#pragma once
// TEMPORARY: the battle-pass developer replaces this file with the quest payload.

namespace Grimhollow {

/// The payload of a quest event; a new one has every field 0.
struct QuestDataTransfer {
    int zombieType = 0; ///< the zombie kind counted from 1
    int gunId = 0;
    int upgradeLevel = 0;
    int goldCollect = 0;
    int dayBattle = 0;
};

} // namespace Grimhollow
