#pragma once

#include "framework/singletons/GlobalReference.h"
#include "services/tracking/ITrackingDataProvider.h"

#include <cstdint>
#include <string>

namespace Tolvane::Tracking {

/// Offers the player's gold to analytics as "ResourceId" and "ResourceValue", read when an event asks.
class ResourceDataProvider : public GlobalReference<ResourceDataProvider>, public ITrackingDataProvider {
public:
    std::map<std::string, ValueResolver> TrackValueResolvers() override;
    static std::string GetResourceId();
    static std::int64_t GetResourceValue();

protected:
    void OnCreated() override;
};

} // namespace Tolvane::Tracking
