#pragma once

#include "engine/platform/DeviceInfo.h"
#include "framework/quality/GPUPerformance.h"
#include "framework/systems/ISystem.h"

#include <string>
#include <vector>

namespace Tolvane {

/// Sorts the device into a graphics class and a performance group at start-up: from the known devices
/// of "GPUPerformanceData.json" when its graphics device is listed, else from its processor, memory
/// and graphics-device name. The facts are the machine's, overridden by the settings' `device` member.
class UniversalRpSystem : public ISystem {
public:
    UniversalRpSystem() { instance_ = this; }
    ~UniversalRpSystem() override;
    static UniversalRpSystem* Instance() { return instance_; }

    void Setup() override;
    bool IsReady() const override { return isReady_; }

    /// Classifies these facts (Setup passes the detected ones).
    void Classify(const engine::DeviceInfo& device);
    GPUPerformance GetGPUPerformance() const { return gpuPerformance; }
    int GetGPUGroup() const { return performanceGroup; }
    const engine::DeviceInfo& Device() const { return device_; }
    /// The class a graphics-device name alone earns.
    static GPUPerformance IsGoodGPU(const std::string& gpuName);
    /// The known devices, in file order; empty when the file is missing.
    static std::vector<GPUInfo> KnownDevices();

    std::string gpuName;
    GPUPerformance gpuPerformance = GPUPerformance::Medium;
    int performanceGroup = 3;
    /// Sample names of phone graphics devices, for checking the name rule by eye.
    static inline const std::vector<std::string> chipsetTest = {"Adreno 555", "Mali-G72", "Mali-T722",
                                                                "Mali-T622",  "Mali-322", "Mali-622MP"};

private:
    void ClassifyByRules(const engine::DeviceInfo& device);

    static inline UniversalRpSystem* instance_ = nullptr;
    bool isReady_ = false;
    engine::DeviceInfo device_;
};

} // namespace Tolvane
