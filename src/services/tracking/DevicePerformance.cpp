/*
 * Sorts a device into Low, Medium or High. Tiers 1 and 3 decide at once; any other tier goes on to
 * thresholds for clock, memory and cores, tested from the slowest clock upwards.
 */
#include "services/tracking/DevicePerformance.h"

#include "engine/platform/DeviceInfo.h"

namespace Tolvane::Tracking {

PerformanceLevel DevicePerformance::EstimatePerformanceLevel(int graphicsTier,
                                                             const engine::DeviceInfo& device) {
    if (graphicsTier == 1) {
        return PerformanceLevel::Low;
    }
    if (graphicsTier == 3) {
        return PerformanceLevel::High;
    }
    return EstimatePerformanceLevelAndroid(device);
}

PerformanceLevel DevicePerformance::EstimatePerformanceLevelAndroid(const engine::DeviceInfo& device) {
    int cores = device.processorCount;
    int frequency = device.processorFrequency;
    int memory = device.systemMemorySize;
    int graphicsMemory = device.graphicsMemorySize;
    auto byCores = [&] { return cores < 2 ? PerformanceLevel::Low : PerformanceLevel::Medium; };
    if (frequency <= 1000) {
        return PerformanceLevel::Low;
    }
    if (frequency <= 1500) {
        // A width of 0 gives 0, which falls under the 0.3 limit and yields Low. With 400 of
        // graphics memory and a width of 1080 the ratio is about 0.37 and passes.
        double perPixel =
            device.screenWidth > 0 ? static_cast<double>(graphicsMemory) / device.screenWidth : 0;
        if (memory < 512 || graphicsMemory < 250 || perPixel <= 0.3) {
            return PerformanceLevel::Low;
        }
        return byCores();
    }
    if (graphicsMemory >= 250 && cores >= 2 && memory >= 512) {
        // Eight cores at 2000 make 16000 and High, at 1800 only 14400 and Medium. The wider type
        // keeps the product from overflowing an int.
        return static_cast<long long>(cores) * frequency > 15000 ? PerformanceLevel::High
                                                                 : PerformanceLevel::Medium;
    }
    return byCores();
}

} // namespace Tolvane::Tracking
