/*
 * Ties each service table's C++ type to the text name that ConfigBatch knows it by. Renaming a
 * class must leave its string unchanged, or the batches no longer match it.
 */
#include "services/ServiceTables.h"

#include "framework/config/ConfigBatch.h"
#include "services/ads/AdsConfig.h"
#include "services/analytics/ConfigLog.h"
#include "services/tracking/TrackingConfig.h"
#include "services/tracking/TrackingLogs.h"

namespace Tolvane {

void RegisterServiceTables() {
    ConfigBatch::RegisterTable<Tracking::TrackingConfig>("TrackingConfig");
    ConfigBatch::RegisterTable<Tracking::TrackingLogs>("TrackingLogs");
    ConfigBatch::RegisterTable<Ads::AdsConfig>("AdsConfig");
    ConfigBatch::RegisterTable<ConfigLog>("ConfigLog");
}

} // namespace Tolvane
