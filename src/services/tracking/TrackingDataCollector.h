#pragma once

#include "services/tracking/ITrackingDataProvider.h"
#include "services/tracking/TrackingBatch.h"

#include <vector>

namespace Tolvane {
class IDataStorage;
}

namespace Tolvane::Tracking {

/// The process's registry of named tracking values: value functions of the providers, and values that
/// game code pushes by name. A value is taken when an event is built, not when it is sent.
class TrackingDataCollector {
public:
    /// Copies the provider's value functions (a later provider wins a shared name) and, when it also
    /// saves statistics, adds it to the storages.
    static void AddDataSource(ITrackingDataProvider& dataSource);
    /// The value function's result, else the pushed value, else "N/A".
    static TrackingValue GetValue(const std::string& variableName);
    static void SetTrackingData(const std::string& variableName, TrackingValue value);
    /// The entry at `summableIndex` as written, or "N/A" outside the list.
    static std::string GetSummableVariableName(int summableIndex,
                                               const std::vector<std::string>& parameterNames);
    /// The batch of one trigger row: each "trackingKey:storingKey" entry with the storing key's value.
    static const TrackingBatch& GetTrackingDataBatch(const std::vector<std::string>& parameters);
    /// First piece before a colon and last piece after one; the whole entry for both without a colon.
    static void SplitParameterKeys(const std::string& parameter, std::string& trackingKey,
                                   std::string& storingKey);
    static void DeleteAllStatistics();

    /// Forgets every provider and value (tests only).
    static void ResetForTests();
};

} // namespace Tolvane::Tracking
