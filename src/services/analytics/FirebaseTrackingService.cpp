/*
 * Turns a tracking record into the typed parameter list the app services SDK takes and logs it as
 * one event. SendTracking passes the record to ConvertToFirebaseParams, which refills the member
 * parameterList through AddParamObject, one call per entry. The list is shared state: each
 * conversion clears it first, so the result of one must be used before the next begins.
 */
#include "services/analytics/FirebaseTrackingService.h"

#include "sdk/appservices/IAppServicesSdk.h"
#include "services/remote/FirebaseSystem.h"
#include "services/tracking/DataUtil.h"

#include <limits>

namespace Tolvane::Tracking {

bool FirebaseTrackingService::IsReady() const {
    return FirebaseSystem::Instance() != nullptr && FirebaseSystem::Instance()->IsReady();
}

void FirebaseTrackingService::AddParamObject(const std::string& key, const TrackingValue& value) {
    // The limit is 9223372036854775807. A value of 9223372036854775808 would turn negative in the
    // signed cast below, so this test has to come first.
    if (const auto* large = value.As<std::uint64_t>();
        large != nullptr && *large > std::numeric_limits<std::int64_t>::max()) {
        // Above the service's signed range: the exact figure survives as text.
        parameterList.push_back({key, std::to_string(*large)});
    } else if (DataUtil::IsSmallIntegralValue(value)) {
        std::int64_t number = std::visit(
            [](const auto& held) -> std::int64_t {
                using T = std::decay_t<decltype(held)>;
                // std::is_integral_v also holds for bool, so whether a boolean goes as a number is
                // decided by DataUtil::IsSmallIntegralValue above.
                if constexpr (std::is_integral_v<T>) {
                    return static_cast<std::int64_t>(held);
                } else {
                    // std::visit compiles this lambda for each type the value can hold, so types
                    // without an integer cast need a branch too.
                    return 0;
                }
            },
            value.data);
        parameterList.push_back({key, number});
    } else if (const auto* single = value.As<float>()) {
        parameterList.push_back({key, static_cast<double>(*single)});
    } else if (const auto* precise = value.As<double>()) {
        parameterList.push_back({key, *precise});
    } else if (const auto* text = value.As<std::string>()) {
        parameterList.push_back({key, *text});
    } else {
        parameterList.push_back(
            {key, value.IsNone() ? std::string("null") : DataUtil::ObjectToLogString(value)});
    }
}

// The reference is to parameterList itself, so the next conversion overwrites what the caller
// sees; copy it to keep it.
const std::vector<sdk::AnalyticsParameter>&
FirebaseTrackingService::ConvertToFirebaseParams(const TrackingRecord& trackingRecord) {
    parameterList.clear();
    for (const auto& [name, value] : trackingRecord.dataBatch) {
        AddParamObject(name, value);
    }
    return parameterList;
}

void FirebaseTrackingService::SendTracking(const TrackingRecord& trackingRecord) {
    sdk::IAppServicesSdk::Current().LogEvent(trackingRecord.trackingName,
                                             ConvertToFirebaseParams(trackingRecord));
}

} // namespace Tolvane::Tracking
