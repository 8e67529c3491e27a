#pragma once

#include <map>
#include <string>

namespace engine {

/// What the game may know about the machine: it sorts the device into a graphics quality class and
/// reports it in the log. Every fact can be overridden from the settings file's `device` member,
/// which is how a quality class is forced on a machine that would earn another.
struct DeviceInfo {
    std::string deviceModel;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 1;
    int processorFrequency = 0; ///< MHz; 0 when the system does not say
    int systemMemorySize = 0;   ///< MB
    /// MB. OpenGL ES cannot tell; software and integrated GL share system memory, so it is taken as
    /// half of it, capped at GraphicsMemoryCap.
    int graphicsMemorySize = 0;
    std::string graphicsDeviceName;    ///< GL_RENDERER, exactly as the driver reports it
    std::string graphicsDeviceVendor;  ///< GL_VENDOR
    std::string graphicsDeviceVersion; ///< GL_VERSION
    int screenWidth = 1280;            ///< pixels: the window's drawable size, else the desktop's
    int screenHeight = 720;
    /// Dots per inch. The window counts as a screen six inches wide, so a drag of one inch turns the
    /// view equally far at every window size.
    float dpi = 1280 / ScreenWidthInches;

    static constexpr float ScreenWidthInches = 6;
    static constexpr int GraphicsMemoryCap = 4096;

    /// Reads the machine; the graphics strings only when a GL context is current.
    /// `screenWidth`/`screenHeight` of 0 mean "ask the desktop".
    static DeviceInfo Detect(int screenWidth = 0, int screenHeight = 0);

    /// Replaces facts by name (the field names above). An unknown name or a malformed number is logged
    /// and skipped. A new screen width also moves `dpi`, unless `dpi` is given too.
    void ApplyOverrides(const std::map<std::string, std::string>& overrides);
};

} // namespace engine
