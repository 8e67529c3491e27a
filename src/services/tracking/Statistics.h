#pragma once

#include <vector>

namespace Tolvane::Tracking {

/// Coarse groupings of counts, for analysis by bands rather than exact values.
struct Statistics {
    /// The largest level that is at most `value` (levels ascending); 0 when none is.
    static int GroupedValue(int value, const std::vector<int>& playTimeGroupLevels);
    /// `value` rounded down to a multiple of `groupingStep`.
    static int GroupWithStep(int value, int groupingStep);
};

} // namespace Tolvane::Tracking
