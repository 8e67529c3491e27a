// Stands in for the battle's tracking values until the services land.
#include "services/tracking/BattleDataProvider.h"

namespace Tolvane::Tracking {

void BattleDataProvider::StartTrackingBattle() {}
void BattleDataProvider::StopTrackingBattle(bool) {}

} // namespace Tolvane::Tracking
