#pragma once

#include "services/tracking/TrackingServiceBehaviour.h"

namespace Tolvane::Tracking {

/// The attribution service ("AppsFlyer", switch "UseAppsFlyerTracking"): every parameter as text,
/// ready from the moment it is switched on.
class AppsflyerTrackingService : public TrackingServiceBehaviour {
public:
    bool IsReady() const override { return isInitialized; }
    std::string ServiceName() const override { return "AppsFlyer"; }
    std::string UseServiceKey() const override { return "UseAppsFlyerTracking"; }

    /// The developer key: the settings file's, else the table's "AppsFlyerDevKey". Never logged.
    std::string DevKey() const;
    /// The table's "ItunesAppId"; empty when the table has none.
    std::string IosAppId() const;
    static void SetCustomerUserId(const std::string& customerUserID);

protected:
    void Init() override;
    void SendTracking(const TrackingRecord& trackingRecord) override;

private:
    std::string Field(const char* name) const;
    bool isInitialized = false;
};

} // namespace Tolvane::Tracking
