#include "StartScenario.h"

#include "app/lib/GameHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiSystem.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace bench {
namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The first environment scene the game has: a change to it is what a player waits for after a day.
int FirstEnvironmentScene() {
    for (int index = 1; index <= 11; ++index) {
        if (engine::World::Get().HasScene(index)) {
            return index;
        }
    }
    return -1;
}

} // namespace

bool RunStart(const Options&, std::string& line, std::string& error) {
    auto start = std::chrono::steady_clock::now();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Log::SetEchoToStderr(false);
    std::string data =
        (std::filesystem::temp_directory_path() / ("grimhollow-bench-" + std::to_string(getpid()))).string();
    grimhollow::LaunchOptions launch;
    launch.dataDir = data;
    grimhollow::GameHost host;
    if (auto failure = host.Open(launch, {})) {
        error = *failure;
        return false;
    }
    auto window = engine::Window::Open({launch.width, launch.height, false, false, "Grimhollow"});
    engine::Renderer renderer;
    if (!window || !renderer.Initialize()) {
        error = "no GL context";
        return false;
    }
    host.Boot();
    host.Step(engine::Clock::Current().MonotonicSeconds());
    renderer.SetInterface(&engine::UiSystem::Get().DrawList());
    renderer.DrawFrame(launch.width, launch.height);
    double firstFrame = MillisecondsSince(start);

    double sceneChange = -1;
    if (int scene = FirstEnvironmentScene(); scene >= 0) {
        auto change = std::chrono::steady_clock::now();
        bool loaded = false;
        engine::World::Get().LoadSceneAsync(scene, engine::LoadMode::Additive, [&] { loaded = true; });
        while (!loaded) {
            host.Step(engine::Clock::Current().MonotonicSeconds());
        }
        renderer.DrawFrame(launch.width, launch.height);
        // The renderer warms up on the frame after a load, once the scene's objects have started: the
        // change is over for the player when that frame is drawn.
        host.Step(engine::Clock::Current().MonotonicSeconds());
        renderer.DrawFrame(launch.width, launch.height);
        sceneChange = MillisecondsSince(change);
    }
    host.Quit();
    std::filesystem::remove_all(data);
    line = nlohmann::json{{"firstFrameMs", firstFrame}, {"sceneChangeMs", sceneChange}}.dump();
    return true;
}

} // namespace bench
