/*
 * Raises the game-start event before marking the launch, so values resolved during that call still
 * see the first-launch flag unchanged.
 */
#include "services/tracking/DeviceTrackingTrigger.h"

#include "services/tracking/DeviceDataProvider.h"
#include "services/tracking/TrackingEventMapper.h"

namespace Tolvane::Tracking {

void DeviceTrackingTrigger::OnStart() {
    TrackingEventMapper::NotifyGameStart();
    if (dataProvider) {
        dataProvider->MarkAsAlreadyLaunched();
    }
}

} // namespace Tolvane::Tracking
