#pragma once

#include "sdk/appservices/AnalyticsParameter.h"
#include "services/tracking/TrackingServiceBehaviour.h"

#include <vector>

namespace Tolvane::Tracking {

/// The mobile analytics service ("Firebase", switch "UseFirebaseTracking"): typed parameters, ready
/// once the app services have started.
class FirebaseTrackingService : public TrackingServiceBehaviour {
public:
    bool IsReady() const override;
    std::string ServiceName() const override { return "Firebase"; }
    std::string UseServiceKey() const override { return "UseFirebaseTracking"; }

    /// Integers of any width become 64-bit integers, floats doubles, texts stay texts; booleans and
    /// enumeration values go as their text, and a missing value as the text "null".
    const std::vector<sdk::AnalyticsParameter>& ConvertToFirebaseParams(const TrackingRecord& trackingRecord);
    void AddParamObject(const std::string& key, const TrackingValue& value);

protected:
    void SendTracking(const TrackingRecord& trackingRecord) override;

private:
    std::vector<sdk::AnalyticsParameter> parameterList;
};

} // namespace Tolvane::Tracking
