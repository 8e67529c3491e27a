#pragma once

#include "services/tracking/PerformanceLevel.h"

namespace engine {
struct DeviceInfo;
}

namespace Tolvane::Tracking {

/// A rough performance class of the device, from its graphics tier and its processor and memory.
struct DevicePerformance {
    /// Tier 1 is Low, tier 3 High; tier 2 asks the processor and memory figures.
    static PerformanceLevel EstimatePerformanceLevel(int graphicsTier, const engine::DeviceInfo& device);
    static PerformanceLevel EstimatePerformanceLevelAndroid(const engine::DeviceInfo& device);
};

} // namespace Tolvane::Tracking
