#pragma once

#include "services/tracking/TrackingValue.h"

#include <functional>
#include <map>
#include <string>

namespace Tolvane::Tracking {

using ValueResolver = std::function<TrackingValue()>;

/// A source of named tracking values, each computed when an event asks for it.
class ITrackingDataProvider {
public:
    virtual ~ITrackingDataProvider() = default;
    virtual std::map<std::string, ValueResolver> TrackValueResolvers() = 0;
};

} // namespace Tolvane::Tracking
