#pragma once

#include "framework/context/ContextProperty.h"
#include "framework/systems/ISystem.h"
#include "services/tracking/TrackingLogs.h"

namespace Tolvane::Tracking {

/// Turns named triggers into the events that the TrackingLogs table lists for them.
class TrackingSystem : public ISystem {
public:
    TrackingSystem();
    ~TrackingSystem() override;

    /// The installed service; null before one is constructed.
    static TrackingSystem* Instance();

    /// Tracking works once the TrackingLogs table is in the store.
    bool IsReady() const override;
    void Setup() override;

    /// Logs the trigger and hands it to the installed service, if any.
    static void NotifyEvent(const std::string& triggerName);
    /// Sends one event per table row of that trigger, in table order, each built from scratch.
    void OnEventTriggered(const std::string& triggerName);

private:
    mutable ContextProperty<TrackingLogs> trackingConfigs;
};

} // namespace Tolvane::Tracking
