#include "framework/quality/PerformanceTest.h"

#include "engine/core/Log.h"
#include "framework/quality/QualityControlSystem.h"
#include "framework/quality/UniversalRpSystem.h"

namespace Tolvane {

namespace {

// The class by name in the device line, as a reader of the log expects.
constexpr const char* Names[] = {"Low", "Medium", "High"};

} // namespace

void PerformanceTest::OnStart() {
    const auto* gpu = UniversalRpSystem::Instance();
    GPUPerformance quality = gpu != nullptr ? gpu->gpuPerformance : GPUPerformance::Medium;
    QualityControlSystem::Quality().SetValue(quality);
    engine::DeviceInfo device = gpu != nullptr ? gpu->Device() : engine::DeviceInfo();
    engine::Log::Info("Dectect  name={0}  gpuname={1} core={2} mem={3} gpu={4} perf={5}", device.deviceModel,
                      device.graphicsDeviceName, device.processorCount, device.systemMemorySize,
                      device.graphicsMemorySize, Names[static_cast<int>(quality)]);
}

} // namespace Tolvane
