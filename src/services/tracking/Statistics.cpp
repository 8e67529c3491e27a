/*
 * Groups counts into bands, by a list of levels or by a fixed step.
 */
#include "services/tracking/Statistics.h"

namespace Tolvane::Tracking {

int Statistics::GroupedValue(int value, const std::vector<int>& playTimeGroupLevels) {
    // Searches from the largest level down: 7 against 1, 2, 5, 10 passes over 10 and gives 5.
    for (auto level = playTimeGroupLevels.rbegin(); level != playTimeGroupLevels.rend(); ++level) {
        if (*level <= value) {
            return *level;
        }
    }
    return 0;
}

int Statistics::GroupWithStep(int value, int groupingStep) {
    // A step of 0 leaves the value as it is, since the remainder would divide by zero. With a step
    // of 5, 13 gives 10.
    return groupingStep == 0 ? value : value - value % groupingStep;
}

} // namespace Tolvane::Tracking
