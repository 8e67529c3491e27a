#pragma once

#include "engine/scene/Component.h"
#include "framework/context/ContextProperty.h"
#include "services/tracking/ITrackingServiceProvider.h"
#include "services/tracking/TrackingConfig.h"
#include "services/tracking/TrackingRecord.h"

namespace Tolvane::Tracking {

/// The base of an analytics service component. Once the TrackingConfig table arrives it reads the
/// service's switch: on, it registers with the router; off, its object goes. Events for a service that
/// is not ready yet wait, each as its own copy, and go out first in, first out on the first ready frame.
class TrackingServiceBehaviour : public engine::Component, public ITrackingServiceProvider {
public:
    void Track(const std::string& trackingName, const TrackingBatch& dataBatch,
               const std::string& summableVariableName) override;
    /// The routing name.
    virtual std::string ServiceName() const = 0;
    /// The TrackingConfig field that switches the service on.
    virtual std::string UseServiceKey() const = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// Registers with the router.
    virtual void Init();
    /// Destroys the service's object, so that it never receives an event.
    virtual void DisableService();
    /// Hands one record to the platform library.
    virtual void SendTracking(const TrackingRecord& trackingRecord) = 0;

    void InitOnAvailable(const TrackingConfig& config);
    /// The switch as a boolean text in any case; absent or anything else counts as off.
    bool CheckIfUseService(const TrackingConfig& config) const;

    mutable ContextProperty<TrackingConfig> trackingConfig;

private:
    engine::Routine WaitAndTrack(TrackingRecord trackingRecord);

    bool configSeen_ = false;
};

} // namespace Tolvane::Tracking
