#pragma once

#include "services/tracking/TrackingBatch.h"

namespace Tolvane::Tracking {

/// An analytics service as the router sees it.
class ITrackingServiceProvider {
public:
    virtual ~ITrackingServiceProvider() = default;
    virtual bool IsReady() const = 0;
    /// Sends now when ready; otherwise keeps a copy and sends it on the first ready frame.
    virtual void Track(const std::string& trackingName, const TrackingBatch& dataBatch,
                       const std::string& summableVariableName) = 0;
};

} // namespace Tolvane::Tracking
