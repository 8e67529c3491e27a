#pragma once

namespace Tolvane {

/// Registers the services' tables (TrackingConfig, TrackingLogs, AdsConfig, ConfigLog) with ConfigBatch,
/// under the names the batches list them by. Call once, before the batches load.
void RegisterServiceTables();

} // namespace Tolvane
