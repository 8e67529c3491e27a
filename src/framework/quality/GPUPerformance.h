#pragma once

#include "framework/context/TypeInfo.h"

#include <cstdint>
#include <string>

namespace Tolvane {

/// The device's graphics class; one quality is at least another by this number.
enum class GPUPerformance : std::int32_t { Low = 0, Medium = 1, High = 2 };

/// One known graphics device, by its name exactly as the driver reports it.
struct GPUInfo {
    std::string Name;
    GPUPerformance Performance = GPUPerformance::Medium;
    int PerformanceGroup = 3;
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::GPUPerformance)
