#pragma once

#include "services/tracking/TrackingBatch.h"

#include <vector>

namespace Tolvane::Tracking {

class ITrackingServiceProvider;

/// Routes events to the analytics services by routing name; "All" reaches every registered service.
class TrackingDistributer {
public:
    /// One service per name: a second one under a taken name is refused with a warning.
    static void AddServiceProviders(const std::string& providerName,
                                    ITrackingServiceProvider& providerInstance);
    /// A service that goes away (its object destroyed) stops receiving events.
    static void RemoveServiceProvider(const ITrackingServiceProvider& providerInstance);
    /// With an "All" entry every service once, in registration order; otherwise each listed name that
    /// is registered, as often as it is listed. Every delivery happens before this returns.
    static void SendTracking(const std::string& trackingName,
                             const std::vector<std::string>& trackingProviders,
                             const TrackingBatch& trackingDataBatch, const std::string& summableVariableName);
    static bool ContainAllTrackingProviders(const std::vector<std::string>& trackingProviders);
    static bool IsRegistered(const std::string& providerName);

    static void ResetForTests();
};

} // namespace Tolvane::Tracking
