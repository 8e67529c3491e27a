#pragma once

#include "engine/scene/Component.h"

namespace Tolvane {

/// Placed in the first scene: on its first frame it publishes the device's class as the store's
/// "Quality" and logs the device facts it was drawn from.
class PerformanceTest : public engine::Component {
protected:
    void OnStart() override;
};

} // namespace Tolvane
