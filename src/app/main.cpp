// The game: reads its flags and settings, opens its window and runs frames until asked to quit.
#include "app/lib/CommandLine.h"
#include "app/lib/GameHost.h"
#include "app/lib/Settings.h"
#include "engine/core/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "grimhollow: %s\n", line.c_str());
    return 2;
}

void RunFrames(grimhollow::GameHost& host, engine::Window& window, bool pauseInBackground) {
    auto& input = engine::Input::Get();
    input.Attach([&] { window.PumpEvents(input); });
    input.focusChanged.Connect([&](bool focused) {
        if (pauseInBackground) {
            host.SetBackground(!focused);
        }
    });
    while (!input.QuitRequested()) {
        if (host.InBackground()) {
            // Frames stop in the background; only the window's events are read, to notice coming back.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            window.PumpEvents(input);
            input.Update();
            continue;
        }
        host.Step(engine::Clock::Current().MonotonicSeconds());
        window.Swap();
    }
    input.Detach();
}

} // namespace

int main(int argc, char** argv) {
    grimhollow::LaunchOptions launch;
    auto parsed = grimhollow::ParseCommandLine(argc, argv, launch);
    if (!parsed.run) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    grimhollow::GameSettings settings;
    if (!launch.settingsFile.empty()) {
        if (auto error = grimhollow::LoadSettings(launch.settingsFile, settings)) {
            return Fail(*error);
        }
    }
    grimhollow::GameHost host;
    if (auto error = host.Open(launch, settings)) {
        return Fail(*error);
    }
    auto window = engine::Window::Open({launch.width, launch.height, launch.fullscreen, true, "Grimhollow"});
    if (!window) {
        return Fail("cannot open a window with OpenGL ES 3.0 (see game.log)");
    }
    window->SetRelativeMouse(launch.mouseLook);
    host.Boot();
    RunFrames(host, *window, !launch.bot);
    host.Quit();
    return 0;
}
