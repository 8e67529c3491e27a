#pragma once

#include "BenchScenarios.h"

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class ManualClock;
}
namespace grimhollow {
class GameHost;
}
namespace runner {
class Journey;
}

namespace bench {

class FrameMeter;

/// The real game on a simulated clock at a fixed step, brought to a battle of day 3 the way a returning
/// player gets there, then crowded: the spawner keeps the asked number of zombies alive, drawn from its
/// pools in turn over every kind it has, too tough to die and too weak to hurt, while the journey
/// runner's fighter shoots at them through the HUD.
class BattleBench {
public:
    /// `entries` go into the save before the boot, after the day's own.
    explicit BattleBench(const Options& options,
                         std::vector<std::pair<std::string, std::string>> entries = {});
    ~BattleBench();
    BattleBench(const BattleBench&) = delete;
    BattleBench& operator=(const BattleBench&) = delete;

    /// Opens a fresh data folder and boots the game. A front that draws opens its GL context first.
    bool Open(std::string& error);
    /// From the first screen into the running battle, crowded. `beforeLine` hears each line of the way
    /// in before it runs, so that a scenario can time what a line opens or play lines of its own; its
    /// false stops the way in with its error.
    using LineHook = std::function<bool(const std::string& line, std::string& error)>;
    bool EnterBattle(std::string& error, const LineHook& beforeLine = {});
    /// Fights until the crowd is complete and has settled, then for the options' number of frames, all
    /// measured by `meter`, which starts recording at that point.
    bool Fight(FrameMeter& meter, std::string& error);
    /// Runs one line of a journey script against the game, as the way into the battle does.
    bool Play(const std::string& line, std::string& error);
    /// Steps one frame of the simulated clock.
    void StepFrame();
    /// A digest of the battle's state (player, weapon, every live zombie): one seed, one result.
    std::string StateHash() const;
    /// Zombies of the crowd on their feet.
    int LiveZombies() const;
    /// Frames of the measured run in which the weapon in hand spent a round: whether it was under fire.
    int Shots() const { return shots_; }

private:
    bool Crowd(std::string& error);
    void CountShot();

    Options options_;
    std::vector<std::pair<std::string, std::string>> entries_;
    std::string data_;
    std::unique_ptr<grimhollow::GameHost> host_;
    engine::ManualClock* clock_ = nullptr;
    std::ostringstream out_; // what the journey's commands print; the bench prints only its figures
    std::unique_ptr<runner::Journey> journey_;
    std::optional<int> lastLoaded_;
    int shots_ = 0;
};

} // namespace bench
