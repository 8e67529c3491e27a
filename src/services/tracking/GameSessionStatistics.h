#pragma once

#include <cstdint>

namespace Tolvane::Tracking {

/// Play sessions on this device, saved as {"SessionCount":…,"PlayTime":…,"PlayDay":…,"LastDate":…}.
struct GameSessionStatistics {
    int SessionCount = 0;
    float PlayTime = 0;        ///< game seconds since start at the last save of the last session
    int PlayDay = 0;           ///< calendar days on which the game was played
    std::int64_t LastDate = 0; ///< ticks of the last counted day's local midnight
};

} // namespace Tolvane::Tracking
