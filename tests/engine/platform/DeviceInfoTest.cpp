/*
 * Checks how the facts about a machine are detected when there is no graphics context, and how
 * they are then replaced by name and text value. An override that cannot be used leaves its field
 * alone and logs a warning, which the second test counts through a log listener.
 */
#include "engine/platform/DeviceInfo.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DeviceInfo, DetectsTheMachineWithoutAWindow) {
    DeviceInfo info = DeviceInfo::Detect();
    EXPECT_GE(info.processorCount, 1);
    EXPECT_GT(info.systemMemorySize, 0);
    EXPECT_GT(info.graphicsMemorySize, 0);
    EXPECT_LE(info.graphicsMemorySize, DeviceInfo::GraphicsMemoryCap);
    EXPECT_TRUE(info.graphicsDeviceName.empty()) << "no context, no graphics strings";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(info.operatingSystem.rfind("Linux", 0), 0u);
    EXPECT_FLOAT_EQ(info.dpi, info.screenWidth / DeviceInfo::ScreenWidthInches);
}

TEST(DeviceInfo, OverridesReplaceFactsAndSkipWhatIsMalformed) {
    Log::SetEchoToStderr(false);
    int warnings = 0;
    int listener =
        Log::AddListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    DeviceInfo info;
    info.processorCount = 4;
    info.systemMemorySize = 2048;
    info.ApplyOverrides({{"graphicsDeviceName", "Mali-G72"},
                         {"processorCount", "8"},
                         {"processorFrequency", "2000"},
                         {"systemMemorySize", "12abc"}, // malformed: kept as it was
                         {"screenWidth", "1920"},
                         {"cores", "2"}}); // unknown
    EXPECT_EQ(info.graphicsDeviceName, "Mali-G72");
    EXPECT_EQ(info.processorCount, 8);
    EXPECT_EQ(info.processorFrequency, 2000);
    EXPECT_EQ(info.systemMemorySize, 2048);
    EXPECT_FLOAT_EQ(info.dpi, 320) << "a wider screen of the same six inches is denser";
    // One warning for "12abc" and one for the unknown "cores"; the four usable entries log none.
    EXPECT_EQ(warnings, 2);
    Log::RemoveListener(listener);

    // The width alone would give 1280 / 6, about 213, so 450 shows that the derived density does
    // not overwrite a given one.
    info.ApplyOverrides({{"screenWidth", "1280"}, {"dpi", "450"}});
    EXPECT_FLOAT_EQ(info.dpi, 450) << "a given density wins";
}
