// The game: reads its flags and settings, opens its window and runs frames until asked to quit.
#include "app/lib/CommandLine.h"
#include "app/lib/GameHost.h"
#include "app/lib/Settings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/particles/ParticleBillboards.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiSystem.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Gives the same prefix and exit code 2 as the command-line errors, whose messages already carry
// the prefix and are printed without this.
int Fail(const std::string& line) {
    std::fprintf(stderr, "grimhollow: %s\n", line.c_str());
    return 2;
}

// Particles are submitted before the renderer draws. DrawList() must also come before
// DrawListVersion(), so that the version belongs to the rebuilt list.
void DrawFrame(engine::Renderer& renderer, engine::Window& window) {
    engine::ParticleBillboards::Submit();
    auto& ui = engine::UiSystem::Get();
    const engine::UiDrawList& list = ui.DrawList(); // rebuilt first when it changed
    renderer.SetInterface(&list, ui.DrawListVersion());
    renderer.DrawFrame(window.Width(), window.Height());
    window.Swap();
}

void RunFrames(grimhollow::GameHost& host, engine::Window& window, engine::Renderer& renderer,
               bool pauseInBackground) {
    auto& input = engine::Input::Get();
    // Losing focus counts as going to the background. With pausing off, as in a bot run, the
    // frames go on without focus.
    input.focusChanged.Connect([&](bool focused) {
        if (pauseInBackground) {
            host.SetBackground(!focused);
        }
    });
    while (!input.QuitRequested()) {
        if (host.InBackground()) {
            // Frames stop in the background; only the window's events are read, to notice coming back.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Step is what normally leads to the pump, and it is not called here, so events are
            // read by hand about 20 times a second. Without this neither the returning focus nor a
            // quit request would be noticed.
            window.PumpEvents(input);
            input.Update();
            continue;
        }
        host.Step(engine::Clock::Current().MonotonicSeconds());
        DrawFrame(renderer, window);
    }
}

} // namespace

int main(int argc, char** argv) {
    grimhollow::LaunchOptions launch;
    auto parsed = grimhollow::ParseCommandLine(argc, argv, launch);
    if (!parsed.run) {
        // Help and version text goes to standard output, errors to standard error.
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
    // Opened before the window, so that a folder or lock problem ends the program without one
    // appearing and the log is ready for window errors.
    if (auto error = host.Open(launch, settings)) {
        return Fail(*error);
    }
    auto window = engine::Window::Open({launch.width, launch.height, launch.fullscreen, true, "Grimhollow"});
    engine::Renderer renderer;
    if (!window || !renderer.Initialize()) {
        // Returning from here leaves the shutdown to the host's destructor.
        return Fail("cannot open a window with OpenGL ES 3.0 (see game.log)");
    }
    window->SetRelativeMouse(launch.mouseLook);
    engine::AudioDevice::Get().Open(); // without a device the game is silent, never stopped
    auto& input = engine::Input::Get();
    host.Boot([&] { window->PumpEvents(input); });
    // Boot injected the requested size; the window's actual size, which may differ in full screen,
    // replaces it before the first frame.
    input.InjectResize(window->Width(), window->Height());
    RunFrames(host, *window, renderer, !launch.bot);
    host.Quit();
    return 0;
}
