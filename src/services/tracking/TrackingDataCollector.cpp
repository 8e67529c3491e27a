/*
 * Keeps named values in one process-wide registry and assembles event parameters from them.
 * Providers hand in functions, game code pushes plain values, and GetValue looks through both.
 * GetTrackingDataBatch splits each table entry into two keys, reads the value under the second and
 * stores it under the first, so provider functions run at the moment the event is built.
 */
#include "services/tracking/TrackingDataCollector.h"

#include "services/tracking/IDataStorage.h"
#include "services/tracking/TrackingServiceName.h"

#include <map>

namespace Tolvane::Tracking {
namespace {

struct Registry {
    std::map<std::string, ValueResolver> trackValueResolvers;
    std::vector<IDataStorage*> dataStorages;
    std::map<std::string, TrackingValue> genericTrackingData;
    TrackingBatch trackingDataBatch;
    std::string summableVariableName;
};

Registry& State() {
    static Registry registry;
    return registry;
}

} // namespace

void TrackingDataCollector::AddDataSource(ITrackingDataProvider& dataSource) {
    for (auto& [name, resolver] : dataSource.TrackValueResolvers()) {
        State().trackValueResolvers[name] = std::move(resolver);
    }
    // Being a statistics storage is optional for a provider, so it is found by a cast at run time.
    if (auto* storage = dynamic_cast<IDataStorage*>(&dataSource)) {
        // The registry does not own the storage: it must still exist whenever DeleteAllStatistics
        // runs.
        State().dataStorages.push_back(storage);
    }
}

TrackingValue TrackingDataCollector::GetValue(const std::string& variableName) {
    Registry& state = State();
    // Functions are looked up first, so a value pushed under a name that also has a function stays
    // hidden.
    if (auto found = state.trackValueResolvers.find(variableName); found != state.trackValueResolvers.end()) {
        return found->second();
    }
    if (auto found = state.genericTrackingData.find(variableName); found != state.genericTrackingData.end()) {
        return found->second;
    }
    return GenericConstants::NotAvailable;
}

void TrackingDataCollector::SetTrackingData(const std::string& variableName, TrackingValue value) {
    State().genericTrackingData[variableName] = std::move(value);
}

std::string TrackingDataCollector::GetSummableVariableName(int summableIndex,
                                                           const std::vector<std::string>& parameterNames) {
    // The test for a negative index comes before the cast, which would turn -1 into a huge
    // unsigned number.
    bool inside = summableIndex >= 0 && static_cast<std::size_t>(summableIndex) < parameterNames.size();
    State().summableVariableName = inside ? parameterNames[summableIndex] : GenericConstants::NotAvailable;
    return State().summableVariableName;
}

const TrackingBatch& TrackingDataCollector::GetTrackingDataBatch(const std::vector<std::string>& parameters) {
    TrackingBatch& batch = State().trackingDataBatch;
    // One batch is reused for every event, so the returned reference shows these values only until
    // the next call; a caller that needs them longer has to copy.
    batch.Clear();
    std::string trackingKey;
    std::string storingKey;
    for (const std::string& parameter : parameters) {
        SplitParameterKeys(parameter, trackingKey, storingKey);
        batch.Add(trackingKey, GetValue(storingKey));
    }
    return batch;
}

void TrackingDataCollector::SplitParameterKeys(const std::string& parameter, std::string& trackingKey,
                                               std::string& storingKey) {
    // With "level:WaveId" the keys are "level" and "WaveId"; with "a:b:c" they are "a" and "c",
    // and the middle is dropped. Without a colon find gives npos, and substr then takes the whole
    // text.
    trackingKey = parameter.substr(0, parameter.find(':'));
    auto last = parameter.rfind(':');
    storingKey = last == std::string::npos ? parameter : parameter.substr(last + 1);
}

void TrackingDataCollector::DeleteAllStatistics() {
    for (IDataStorage* storage : State().dataStorages) {
        storage->ClearData();
    }
}

void TrackingDataCollector::ResetForTests() {
    State() = Registry{};
}

} // namespace Tolvane::Tracking
