#pragma once

#include "framework/singletons/GlobalReference.h"

namespace Tolvane::Tracking {

/// The battle's tracking values: result, duration and the hits taken.
class BattleDataProvider : public GlobalReference<BattleDataProvider> {
public:
    void StartTrackingBattle();
    void StopTrackingBattle(bool isWin);
};

} // namespace Tolvane::Tracking
