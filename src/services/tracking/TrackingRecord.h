#pragma once

#include "services/tracking/TrackingBatch.h"

namespace Tolvane::Tracking {

/// One event on its way to one service; a record that has to wait holds its own copy of the batch.
struct TrackingRecord {
    std::string trackingName;
    TrackingBatch dataBatch;
    /// Carried to the services, which do not use it; "N/A" or empty when there is none.
    std::string summableVariableName;
};

} // namespace Tolvane::Tracking
