#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tolvane::Tracking {

class DeviceDataProvider;

/// Raises "OnGameStart" once, on its first frame, and marks the installation as launched.
class DeviceTrackingTrigger : public engine::Component {
public:
    engine::Ref<DeviceDataProvider> dataProvider;

protected:
    void OnStart() override;
};

} // namespace Tolvane::Tracking
