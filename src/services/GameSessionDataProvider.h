#pragma once

#include "engine/scene/Component.h"

namespace Tolvane::Tracking {

/// The session statistics of this device.
class GameSessionDataProvider : public engine::Component {
public:
    struct SessionStats {
        int SessionCount = 0; ///< sessions started on this device, the running one included
        int PlayDay = 0;
    };
    SessionStats currentSessionStats;
};

} // namespace Tolvane::Tracking
