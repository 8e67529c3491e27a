/*
 * Keeps the list of registered analytics services and passes each event to the ones its routing
 * names select. Services enter under a unique name and leave by object identity. SendTracking
 * either walks the whole list for "All" or looks up the listed names one at a time, and calls
 * Track directly on each service it finds.
 */
#include "services/tracking/TrackingDistributer.h"

#include "engine/core/Log.h"
#include "services/tracking/ITrackingServiceProvider.h"
#include "services/tracking/TrackingServiceName.h"

#include <algorithm>

namespace Tolvane::Tracking {
namespace {

using Registered = std::vector<std::pair<std::string, ITrackingServiceProvider*>>;

// A vector and not a map, because delivery to "All" follows registration order. The pointers are
// not owned, so a service has to be removed before its object goes away.
Registered& Providers() {
    static Registered providers;
    return providers;
}

ITrackingServiceProvider* Named(const std::string& name) {
    for (auto& [registered, provider] : Providers()) {
        if (registered == name) {
            return provider;
        }
    }
    return nullptr;
}

} // namespace

void TrackingDistributer::AddServiceProviders(const std::string& providerName,
                                              ITrackingServiceProvider& providerInstance) {
    // The first registration wins; replacing it would silently cut off the service that already
    // receives events.
    if (Named(providerName) != nullptr) {
        engine::Log::Warning("A tracking service is already registered as {}; the second is ignored",
                             providerName);
        return;
    }
    Providers().emplace_back(providerName, &providerInstance);
}

void TrackingDistributer::RemoveServiceProvider(const ITrackingServiceProvider& providerInstance) {
    // Matches by address, so an object that was never registered, or was refused for a taken name,
    // removes nothing.
    std::erase_if(Providers(), [&](const auto& entry) { return entry.second == &providerInstance; });
}

bool TrackingDistributer::IsRegistered(const std::string& providerName) {
    return Named(providerName) != nullptr;
}

bool TrackingDistributer::ContainAllTrackingProviders(const std::vector<std::string>& trackingProviders) {
    // One "All" anywhere in the list is enough, and the comparison is exact: "all" would count as
    // an ordinary name.
    return std::find(trackingProviders.begin(), trackingProviders.end(), TrackingServiceName::All) !=
           trackingProviders.end();
}

void TrackingDistributer::SendTracking(const std::string& trackingName,
                                       const std::vector<std::string>& trackingProviders,
                                       const TrackingBatch& trackingDataBatch,
                                       const std::string& summableVariableName) {
    if (ContainAllTrackingProviders(trackingProviders)) {
        // A copy: a service may register another while it handles the event.
        Registered all = Providers();
        for (auto& [name, provider] : all) {
            provider->Track(trackingName, trackingDataBatch, summableVariableName);
        }
        // Returning here keeps a list such as {"All", "Firebase"} from delivering to Firebase
        // twice.
        return;
    }
    for (const std::string& name : trackingProviders) {
        // The name is looked up anew on each pass, so no iterator into the list is held while
        // Track runs. With only "Firebase" registered, {"Firebase", "DeltaDna"} makes one delivery
        // and skips the other name without a message.
        if (ITrackingServiceProvider* provider = Named(name)) {
            provider->Track(trackingName, trackingDataBatch, summableVariableName);
        }
    }
}

void TrackingDistributer::ResetForTests() {
    Providers().clear();
}

} // namespace Tolvane::Tracking
