#pragma once

#include "framework/singletons/GlobalReference.h"

#include <string>

namespace Grimhollow {

/// The payload of a quest event; a new one has every field 0.
struct QuestDataTransfer {
    int zombieType = 0;
    int gunId = 0;
    int upgradeLevel = 0;
    int goldCollect = 0;
    int dayBattle = 0;
};

struct QuestKeyName {
    static constexpr const char* BattleStart = "BattleStart";
};

class QuestManager : public Tolvane::GlobalReference<QuestManager> {
public:
    void InvokeEventTrigger(const std::string& key, const QuestDataTransfer& data);
};

class BattlePassManager {
public:
    /// Spreads the wave's battle-pass tokens over the kill indices.
    static void PrepareTokenQuantity(int totalZombie);
};

} // namespace Grimhollow
