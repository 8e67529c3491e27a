/*
 * Collects facts about the machine from /proc, /sys, uname, SDL and the current GL context, then
 * lets named overrides replace them. Detect fills a fresh DeviceInfo through the helpers here; a
 * source that cannot be read leaves an empty string, a zero or the field's default rather than
 * failing. ApplyOverrides works on a filled object and parses numbers with the same strict helper
 * that reads the system files.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <string_view>

namespace engine {

namespace {

constexpr unsigned GlVendor = 0x1F00, GlRenderer = 0x1F01, GlVersion = 0x1F02;

// Text of nothing but blanks gives an empty string. For "  a b " first is 2 and last is 4, so
// three characters from index 2 are kept and the inner space survives.
std::string Trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

/// Writes `out` only when the whole text is one number.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 but ends early
    // and is refused. Empty text reports an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

/// The value after the colon of the first /proc/cpuinfo line that starts with `key`.
std::string CpuInfo(std::string_view key) {
    std::ifstream file("/proc/cpuinfo");
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with(key) && line.find(':') != std::string::npos) {
            // Cuts at the first colon, so a value that holds further colons stays whole.
            return Trim(std::string_view(line).substr(line.find(':') + 1));
        }
    }
    return {};
}

// A file that cannot be opened leaves the line empty, so callers test for an empty result instead
// of an error.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Trim(line);
}

int ProcessorMhz() {
    int khz = 0;
    // The cpufreq file counts in kHz: 4200000 becomes 4200. Where it is missing, the empty text
    // fails to parse and /proc/cpuinfo is tried instead.
    if (ParseNumber(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"), khz)) {
        return khz / 1000;
    }
    float mhz = 0;
    ParseNumber(CpuInfo("cpu MHz"), mhz);
    // Drops the fraction, so 3599.998 gives 3599; with no such line mhz is still 0.
    return int(mhz);
}

std::string OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) {
        return SDL_GetPlatform();
    }
    return std::string(name.sysname) + " " + name.release;
}

void ReadGraphicsStrings(DeviceInfo& info) {
    // glGetString needs a current context, so without one the three strings stay empty.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GL_GetCurrentContext() == nullptr) {
        return;
    }
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) {
        return;
    }
    auto read = [&](unsigned name) {
        const unsigned char* text = getString(name);
        // glGetString may return null, from which a std::string must not be built.
        return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
    };
    info.graphicsDeviceVendor = read(GlVendor);
    info.graphicsDeviceName = read(GlRenderer);
    info.graphicsDeviceVersion = read(GlVersion);
}

void ReadScreen(DeviceInfo& info, int width, int height) {
    SDL_DisplayMode mode{};
    // Asks for the desktop mode when the caller gave no width; a positive width is taken as given,
    // together with the caller's height.
    if (width <= 0 && SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    }
    // Both sizes must be positive to replace the defaults, so a failed query keeps 1280 by 720.
    if (width > 0 && height > 0) {
        info.screenWidth = width;
        info.screenHeight = height;
    }
    // Derived from the width finally settled on: 1920 pixels over six inches gives 320.
    info.dpi = float(info.screenWidth) / DeviceInfo::ScreenWidthInches;
}

} // namespace

DeviceInfo DeviceInfo::Detect(int screenWidth, int screenHeight) {
    DeviceInfo info;
    std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    info.deviceModel = model.empty() ? "PC" : model;
    info.operatingSystem = OperatingSystem();
    info.processorType = CpuInfo("model name");
    info.processorCount = std::max(1, SDL_GetCPUCount());
    info.processorFrequency = ProcessorMhz();
    info.systemMemorySize = SDL_GetSystemRAM();
    // Needs systemMemorySize from the line before. With 6000 MB the result is 3000; with 16384 MB
    // the half, 8192, is cut to 4096.
    info.graphicsMemorySize = std::min(info.systemMemorySize / 2, GraphicsMemoryCap);
    ReadGraphicsStrings(info);
    ReadScreen(info, screenWidth, screenHeight);
    return info;
}

void DeviceInfo::ApplyOverrides(const std::map<std::string, std::string>& overrides) {
    using Setter = std::function<bool(const std::string&)>;
    // Each setter holds a reference to a field of this object, so the table is built for each call
    // and must not outlive it. The bool tells whether the value was accepted; text accepts any
    // value.
    auto text = [](std::string& field) {
        return Setter([&field](const std::string& v) { return field = v, true; });
    };
    auto number = [](int& field) {
        return Setter([&field](const std::string& v) { return ParseNumber(v, field); });
    };
    const std::map<std::string_view, Setter> setters = {
        {"deviceModel", text(deviceModel)},
        {"operatingSystem", text(operatingSystem)},
        {"processorType", text(processorType)},
        {"processorCount", number(processorCount)},
        {"processorFrequency", number(processorFrequency)},
        {"systemMemorySize", number(systemMemorySize)},
        {"graphicsMemorySize", number(graphicsMemorySize)},
        {"graphicsDeviceName", text(graphicsDeviceName)},
        {"graphicsDeviceVendor", text(graphicsDeviceVendor)},
        {"graphicsDeviceVersion", text(graphicsDeviceVersion)},
        {"screenWidth", number(screenWidth)},
        {"screenHeight", number(screenHeight)},
        {"dpi", Setter([this](const std::string& v) { return ParseNumber(v, dpi); })},
    };
    for (const auto& [key, value] : overrides) {
        auto setter = setters.find(key);
        if (setter == setters.end()) {
            Log::Warning("device: unknown fact '{}' ignored", key);
        } else if (!setter->second(value)) {
            Log::Warning("device: '{}' is not a number: '{}'", key, value);
        }
    }
    // Runs after the loop, once the new width is in place: a screenWidth of 1920 without a dpi
    // entry gives 320.
    if (overrides.contains("screenWidth") && !overrides.contains("dpi")) {
        dpi = float(screenWidth) / ScreenWidthInches;
    }
}

} // namespace engine
