#include "engine/platform/Window.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

// The offscreen driver gives a real GL context with no display, as on a build machine; a driver already
// chosen (x11 under Xvfb) is kept.
TEST(Window, OffscreenWindowHasAGlEs3ContextTheInputAndTheDeviceFactsSee) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.width = 320;
    options.height = 200;
    auto window = Window::Open(options);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Width(), 320);
    EXPECT_EQ(window->Height(), 200);
    EXPECT_NE(Window::GetProcAddress("glGetString"), nullptr);
    window->Swap();

    Input input;
    window->PumpEvents(input);
    input.Update();
    EXPECT_EQ(input.WindowWidth(), 320) << "the first pump tells the input the real size";

    DeviceInfo info = DeviceInfo::Detect(window->Width(), window->Height());
    EXPECT_FALSE(info.graphicsDeviceName.empty());
    EXPECT_EQ(info.graphicsDeviceVersion.rfind("OpenGL ES 3", 0), 0u) << info.graphicsDeviceVersion;
    EXPECT_EQ(info.screenWidth, 320);
    EXPECT_FLOAT_EQ(info.dpi, 320 / 6.0f);
}
