#pragma once

#include "app/lib/CommandLine.h"
#include "app/lib/Settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class InstanceLock;
}

namespace grimhollow {

class InputBridge;

/// The game as one object, shared by the real program and the test programs: it opens the data folder,
/// the log and the save, boots the first scene, steps frames and quits. It knows nothing of windows:
/// the front (main, the journey runner, the benchmark) owns the window, the clock and the loop.
class GameHost {
public:
    GameHost();
    ~GameHost();

    /// Opens the data folder, takes its lock, starts the log and opens the save. `presetEntries` are
    /// written into the save before anything reads it (the runner's --set). Returns one clear line on
    /// failure, before anything has been drawn. `assetsOverlay` is a folder laid over assets/ (the
    /// runner's --assets).
    std::optional<std::string>
    Open(const LaunchOptions& launch, const GameSettings& settings,
         const std::vector<std::pair<std::string, std::string>>& presetEntries = {},
         const std::string& assetsOverlay = {});
    /// Registers the content and loads the first scene. `pump` moves the window's events into the input
    /// each frame (none for the headless programs, which inject theirs).
    void Boot(std::function<void()> pump = {});
    /// One frame at the clock's `realNow` (monotonic seconds).
    void Step(double realNow);
    /// Going to the background and coming back: the components hear of it, and the save syncs.
    void SetBackground(bool background);
    bool InBackground() const { return background_; }
    /// Runs the quit hooks, syncs the save and closes the log.
    void Quit();

    const std::string& DataFolder() const { return dataFolder_; }
    const LaunchOptions& Launch() const { return launch_; }
    const GameSettings& Settings() const { return settings_; }

private:
    LaunchOptions launch_;
    GameSettings settings_;
    std::string dataFolder_;
    std::unique_ptr<engine::InstanceLock> lock_;
    std::unique_ptr<InputBridge> inputBridge_;
    std::function<void()> pump_;
    int commitHandler_ = 0;
    bool background_ = false;
    bool quit_ = false;
};

} // namespace grimhollow
