/*
 * Turns the device's facts into the graphics class and group that other quality code reads through
 * the instance. Setup detects the facts, lays the settings' overrides on them and classifies the
 * result. A listed device name settles the matter; otherwise the clock speed picks a band, and
 * memory, cores and the name rule decide within it. Until then the public fields hold their
 * defaults, Medium and group 3.
 */
#include "framework/quality/UniversalRpSystem.h"

#include "engine/assets/FileBytes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "framework/app/AppSettings.h"
#include "framework/context/TypeInfoDefine.h"

#include <regex>

TOLVANE_DEFINE_ENUM_TYPE(Tolvane::GPUPerformance, "Tolvane.GPUPerformance")

namespace Tolvane {
namespace {

/// The number matched as a 32-bit integer, or nothing when it does not fit.
std::optional<int> Number(const std::string& digits) {
    // std::stoll throws on digits too long even for 64 bits, which ends as nothing. "99999999999"
    // does parse but exceeds an int, so the range test turns it away.
    try {
        std::size_t used = 0;
        long long value = std::stoll(digits, &used);
        if (used == digits.size() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Software rasterisers draw on the processor: only the low class keeps them fluent.
bool IsSoftwareRenderer(const std::string& name) {
    // Compares beginnings only, since such drivers may add version details after the name; case
    // matters.
    for (const char* prefix : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace

UniversalRpSystem::~UniversalRpSystem() {
    // A newer instance may have taken over the pointer, which must then stay.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void UniversalRpSystem::Setup() {
    engine::DeviceInfo device = engine::DeviceInfo::Detect();
    // Applied before classifying, so overrides steer the name lookup and the rules, and Device()
    // reports them.
    device.ApplyOverrides(AppSettings::device);
    Classify(device);
}

std::vector<GPUInfo> UniversalRpSystem::KnownDevices() {
    std::vector<GPUInfo> infos;
    auto file = engine::Resources::Find("GPUPerformanceData.json");
    auto bytes = file ? engine::ReadFileBytes(*file) : std::nullopt;
    // A missing or unreadable file is not reported: with no known devices, the rules classify.
    if (!bytes) {
        return infos;
    }
    // The last argument turns exceptions off; malformed text gives a discarded value, which
    // is_object() rejects.
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!json.is_object() || !json.value("Infos", nlohmann::json()).is_array()) {
        engine::Log::Error("GPUPerformanceData.json: expected {{\"Infos\": [...]}}");
        return infos;
    }
    for (const auto& entry : json["Infos"]) {
        // Each entry has its own try, so a missing field or wrong type drops that entry alone.
        try {
            int performance = entry.at("Performance").get<int>();
            // Checked before the cast because the class is used as an index: PerformanceTest looks
            // it up in three names.
            if (performance < 0 || performance > 2) {
                throw std::out_of_range("Performance is 0 to 2");
            }
            infos.push_back({entry.at("Name").get<std::string>(), static_cast<GPUPerformance>(performance),
                             entry.at("PerformanceGroup").get<int>()});
        } catch (const std::exception& failure) {
            engine::Log::Error("GPUPerformanceData.json: entry {}: {}", infos.size() + 1, failure.what());
        }
    }
    return infos;
}

void UniversalRpSystem::Classify(const engine::DeviceInfo& device) {
    // The renderer is always the one pipeline these classes describe.
    isReady_ = true;
    device_ = device;
    gpuName = device.graphicsDeviceName;
    // The name must match exactly, and the first match in file order wins.
    for (const GPUInfo& info : KnownDevices()) {
        if (info.Name == gpuName) {
            gpuPerformance = info.Performance;
            performanceGroup = info.PerformanceGroup;
            return;
        }
    }
    ClassifyByRules(device);
}

// Above 1800 MHz the name rule counts, but two cores cap it: a High name with 2 cores gives
// Medium, group 3. With 3 or more cores and enough memory the name alone sets the class, and the
// group is 1 even for Low.
void UniversalRpSystem::ClassifyByRules(const engine::DeviceInfo& device) {
    // A machine that does not report its frequency (0) is a desktop or a virtual one: the top band.
    int mhz = device.processorFrequency == 0 ? 1801 : device.processorFrequency;
    int cores = device.processorCount;
    int memory = device.systemMemorySize;
    int graphics = device.graphicsMemorySize;
    auto set = [this](GPUPerformance performance, int group) {
        gpuPerformance = performance;
        performanceGroup = group;
    };
    if (mhz <= 1500) {
        set(GPUPerformance::Low, 5);
    } else if (mhz <= 1800) {
        // Graphics memory is weighed against screen width: 540 over 1080 pixels is 0.5 and passes,
        // 540 over 2000 is 0.27 and fails. The width test comes first to keep a zero out of the
        // division.
        bool roomy = memory >= 1024 && graphics >= 500 && device.screenWidth > 0 &&
                     static_cast<float>(graphics) / static_cast<float>(device.screenWidth) > 0.3f;
        if (roomy) {
            set(cores >= 4 ? GPUPerformance::Medium : GPUPerformance::Low, cores >= 4 ? 3 : 4);
        } else {
            set(GPUPerformance::Low, 5);
        }
    } else if (cores >= 3 && memory >= 1024 && graphics >= 500) {
        set(IsGoodGPU(gpuName), 1);
    } else if (cores >= 2) {
        set(IsGoodGPU(gpuName) == GPUPerformance::Low ? GPUPerformance::Low : GPUPerformance::Medium, 3);
    } else {
        set(GPUPerformance::Low, 4);
    }
}

// Tries software renderers, then Adreno, then Mali; a name that fits none of them is High.
GPUPerformance UniversalRpSystem::IsGoodGPU(const std::string& name) {
    // \D* skips whatever stands before the model number, so "Adreno (TM) 640" yields 640.
    static const std::regex adreno(R"(^Adreno\D*(\d+))");
    static const std::regex mali(R"(^Mali-(G|T)?(\d+))");
    if (IsSoftwareRenderer(name)) {
        return GPUPerformance::Low;
    }
    std::smatch match;
    if (std::regex_search(name, match, adreno)) {
        auto number = Number(match[1]);
        if (!number) {
            return GPUPerformance::Medium;
        }
        // "Adreno 330" is Low, "Adreno 430" Medium and "Adreno 555" High.
        return *number < 400   ? GPUPerformance::Low
               : *number < 500 ? GPUPerformance::Medium
                               : GPUPerformance::High;
    }
    if (std::regex_search(name, match, mali)) {
        // No letter before the number, as in "Mali-322", means Low whatever the number.
        if (!match[1].matched) {
            return GPUPerformance::Low;
        }
        if (match[1] == "G") {
            return GPUPerformance::High;
        }
        // Only the T series gets here: "Mali-T722" is Medium, "Mali-T622" Low.
        auto number = Number(match[2]);
        return !number || *number >= 700 ? GPUPerformance::Medium : GPUPerformance::Low;
    }
    return GPUPerformance::High;
}

} // namespace Tolvane
