/*
 * Turns a trigger name into analytics events. NotifyEvent finds the installed system, which scans
 * the TrackingLogs rows for that trigger; for each match the collector builds the parameters and
 * the distributer delivers them. Without a system or a table the trigger is logged and nothing is
 * sent.
 */
#include "services/tracking/TrackingSystem.h"

#include "engine/core/Log.h"
#include "services/tracking/TrackingDataCollector.h"
#include "services/tracking/TrackingDistributer.h"

namespace Tolvane::Tracking {
namespace {
TrackingSystem*& Slot() {
    static TrackingSystem* instance = nullptr;
    return instance;
}
} // namespace

TrackingSystem::TrackingSystem() {
    // The system constructed last becomes the installed one.
    Slot() = this;
}

TrackingSystem::~TrackingSystem() {
    // An older system that is destroyed late must not clear the slot of the one that replaced it.
    if (Slot() == this) {
        Slot() = nullptr;
    }
}

TrackingSystem* TrackingSystem::Instance() {
    return Slot();
}

bool TrackingSystem::IsReady() const {
    return trackingConfigs.Value() != nullptr;
}

void TrackingSystem::Setup() {
    engine::Log::Info("Tracking is ready = {}", IsReady() ? "True" : "False");
}

void TrackingSystem::NotifyEvent(const std::string& triggerName) {
    engine::Log::Info("<color=orange>TrackingSystem.NotifyEvent({})</color>", triggerName);
    if (TrackingSystem* system = Instance()) {
        system->OnEventTriggered(triggerName);
    }
}

void TrackingSystem::OnEventTriggered(const std::string& triggerName) {
    auto table = trackingConfigs.Value();
    if (!table) {
        return;
    }
    for (const TrackingLogsData& row : table->dataArray) {
        if (row.Trigger != triggerName) {
            continue;
        }
        std::string summable = TrackingDataCollector::GetSummableVariableName(row.SummableIndex, row.Params);
        // Refers to the collector's shared batch, which the next matching row overwrites, so each
        // row is delivered before the loop moves on.
        const TrackingBatch& batch = TrackingDataCollector::GetTrackingDataBatch(row.Params);
        TrackingDistributer::SendTracking(row.TrackingName, row.TrackingProviders, batch, summable);
    }
}

} // namespace Tolvane::Tracking
