#pragma once

#include "framework/config/ConfigTable.h"

#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane::Tracking {

/// One event raised by a trigger.
struct TrackingLogsData {
    std::string TrackingName; ///< the event name the services receive
    std::string Trigger;      ///< compared exactly, case included
    /// "trackingKey:storingKey": the parameter name sent and the tracking value it is read from.
    std::vector<std::string> Params;
    int SummableIndex = -1;                     ///< a position in Params; outside it means none
    std::vector<std::string> TrackingProviders; ///< routing names; "All" for every service

    static void Read(const engine::TableRow& source, TrackingLogsData& row);
    bool operator==(const TrackingLogsData&) const = default;
};

/// The events of the tracking triggers. Its presence in the store is what makes tracking ready.
class TrackingLogs : public ConfigTable<TrackingLogs, TrackingLogsData> {
public:
    const char* DataType() const override { return "Tolvane.Tracking.TrackingLogsData"; }
    std::string ToJson() const override;
};

} // namespace Tolvane::Tracking

TOLVANE_DECLARE_TYPE(Tolvane::Tracking::TrackingLogs)
