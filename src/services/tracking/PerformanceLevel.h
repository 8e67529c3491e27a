/*
 * Ranks devices in five levels and names a level by using its value as an array index, so both
 * lists must keep the same order.
 */
#pragma once

namespace Tolvane::Tracking {

enum class PerformanceLevel { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4 };

inline const char* PerformanceLevelName(PerformanceLevel level) {
    constexpr const char* names[] = {"VeryLow", "Low", "Medium", "High", "VeryHigh"};
    return names[static_cast<int>(level)];
}

} // namespace Tolvane::Tracking
