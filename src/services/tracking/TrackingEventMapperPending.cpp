// Stands in for the tracking triggers the battle raises until the services land.
#include "services/tracking/TrackingEventMapper.h"

namespace Tolvane::Tracking {

void TrackingEventMapper::NotifyBattleStart() {}
void TrackingEventMapper::NotifyBattleWin() {}
void TrackingEventMapper::NotifyBattleLose() {}
void TrackingEventMapper::NotifyBattleEnd() {}

} // namespace Tolvane::Tracking
