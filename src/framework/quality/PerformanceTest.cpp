#include "framework/quality/PerformanceTest.h"

#include "engine/core/Log.h"
#include "framework/quality/QualityControlSystem.h"
#include "framework/quality/UniversalRpSystem.h"

namespace Tolvane {

void PerformanceTest::OnStart() {
    const auto* gpu = UniversalRpSystem::Instance();
    GPUPerformance quality = gpu != nullptr ? gpu->gpuPerformance : GPUPerformance::Medium;
    QualityControlSystem::Quality().SetValue(quality);
    engine::DeviceInfo device = gpu != nullptr ? gpu->Device() : engine::DeviceInfo();
    engine::Log::Info("Dectect  name={0}  gpuname={1} core={2} mem={3} gpu={4} perf={5}", device.deviceModel,
                      device.graphicsDeviceName, device.processorCount, device.systemMemorySize,
                      device.graphicsMemorySize, static_cast<int>(quality));
}

} // namespace Tolvane
