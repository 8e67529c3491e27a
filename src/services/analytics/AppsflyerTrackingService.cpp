/*
 * Feeds tracking records to the attribution SDK as a name and a dictionary of strings. Init starts
 * the SDK with the developer key and only then sets the flag that IsReady returns.
 */
#include "services/analytics/AppsflyerTrackingService.h"

#include "framework/app/AppSettings.h"
#include "sdk/analytics/IAttributionSdk.h"
#include "services/tracking/ConfigExtension.h"
#include "services/tracking/DataUtil.h"

namespace Tolvane::Tracking {

std::string AppsflyerTrackingService::Field(const char* name) const {
    // Without a table, or with a table that lacks the field, the result is empty; the out_of_range
    // of a missing field does not reach the caller.
    auto table = trackingConfig.Value();
    if (!table) {
        return {};
    }
    try {
        return ConfigExtension::GetFieldValue(*table, name);
    } catch (const std::out_of_range&) {
        return {};
    }
}

std::string AppsflyerTrackingService::DevKey() const {
    // Empty when neither source holds a key.
    return AppSettings::attributionDevKey.empty() ? Field("AppsFlyerDevKey") : AppSettings::attributionDevKey;
}

std::string AppsflyerTrackingService::IosAppId() const {
    return Field("ItunesAppId");
}

void AppsflyerTrackingService::SetCustomerUserId(const std::string& customerUserID) {
    sdk::IAttributionSdk::Current().SetCustomerUserId(customerUserID);
}

void AppsflyerTrackingService::Init() {
    TrackingServiceBehaviour::Init();
    auto& attribution = sdk::IAttributionSdk::Current();
    attribution.Init(DevKey());
    attribution.Start();
    isInitialized = true;
}

void AppsflyerTrackingService::SendTracking(const TrackingRecord& trackingRecord) {
    sdk::IAttributionSdk::Current().SendEvent(
        trackingRecord.trackingName, DataUtil::ConvertObjectToStringDictionary(trackingRecord.dataBatch));
}

} // namespace Tolvane::Tracking
