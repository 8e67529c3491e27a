#pragma once

#include <functional>
#include <string>

namespace bench {

struct Options {
    int zombies = 30;
    std::string quality = "low";
    int frames = 600; ///< measured ones, after the warm-up
    int seed = 1;
    std::string shot; ///< draw: a PNG of the last frame, to look at what was measured
    // campaign
    std::string profile = "average";
    int days = 60;
    int speed = 4; ///< the bot's time scale: 4 plays a day in a quarter of its game time
    bool level1 = false;
    int maxTries = 10; ///< lost battles of one day after which the campaign stops
    std::string log;   ///< where to keep the bot's battle log; empty: it goes with the data folder
};

bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

/// A scenario fills `line` with its JSON figures, or says why it could not run.
using Scenario = std::function<bool(const Options&, std::string& line, std::string& error)>;
Scenario FindScenario(const std::string& name);

} // namespace bench
