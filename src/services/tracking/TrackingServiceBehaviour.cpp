/*
 * Runs an analytics service from its switch to its events. OnCreated waits for the settings table,
 * and the first one to arrive decides once whether the service registers with the router or
 * destroys its object. After that the router calls Track, which sends at once if the service is
 * ready and otherwise starts a routine that waits.
 */
#include "services/tracking/TrackingServiceBehaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "services/tracking/ConfigExtension.h"
#include "services/tracking/TrackingDistributer.h"

#include <algorithm>
#include <cctype>

namespace Tolvane::Tracking {

void TrackingServiceBehaviour::OnCreated() {
    trackingConfig.Subscribe([this](const std::shared_ptr<TrackingConfig>& config) {
        // A null table means the settings are not there yet. The flag makes later tables count for
        // nothing, so a service is neither registered twice nor switched off midway.
        if (!config || configSeen_) {
            return;
        }
        configSeen_ = true;
        InitOnAvailable(*config);
    });
    // True if the table was already there and the callback ran inside Subscribe. For a table that
    // comes later, the subscription stays until OnDestroyed and the flag silences it.
    if (configSeen_) {
        trackingConfig.Dispose();
    }
}

void TrackingServiceBehaviour::OnDestroyed() {
    trackingConfig.Dispose();
    TrackingDistributer::RemoveServiceProvider(*this);
}

void TrackingServiceBehaviour::InitOnAvailable(const TrackingConfig& config) {
    if (CheckIfUseService(config)) {
        Init();
    } else {
        DisableService();
    }
}

bool TrackingServiceBehaviour::CheckIfUseService(const TrackingConfig& config) const {
    std::string value;
    try {
        value = ConfigExtension::GetFieldValue(config, UseServiceKey());
    } catch (const std::out_of_range& missing) {
        engine::Log::Error("{}: {}; the service stays off", ServiceName(), missing.what());
        return false;
    }
    // "TRUE" and "True" switch the service on; "1" or "yes" leave it off. The unsigned char
    // parameter matters because tolower is undefined for negative values.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "true";
}

void TrackingServiceBehaviour::Init() {
    TrackingDistributer::AddServiceProviders(ServiceName(), *this);
}

void TrackingServiceBehaviour::DisableService() {
    engine::GameObject::Destroy(gameObject());
}

void TrackingServiceBehaviour::Track(const std::string& trackingName, const TrackingBatch& dataBatch,
                                     const std::string& summableVariableName) {
    if (IsReady()) {
        SendTracking(TrackingRecord{trackingName, dataBatch, summableVariableName});
        return;
    }
    Run(WaitAndTrack(TrackingRecord{trackingName, dataBatch, summableVariableName}));
}

// The record is taken by value so that it lives in the coroutine. A reference would outlive the
// caller's temporary, and the collector refills its shared batch for the next event.
engine::Routine TrackingServiceBehaviour::WaitAndTrack(TrackingRecord trackingRecord) {
    co_await engine::Until{[this] { return IsReady(); }};
    SendTracking(trackingRecord);
}

} // namespace Tolvane::Tracking
