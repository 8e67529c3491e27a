#pragma once

#include <functional>
#include <string>

namespace bench {

struct Options {
    int zombies = 30;
    std::string quality = "low";
    int frames = 600;
    // campaign
    std::string profile = "average";
    int days = 60;
    int seed = 1;
    int speed = 4;
    bool level1 = false;
    int maxTries = 10;
};

bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

/// A scenario fills `line` with its JSON figures, or says why it could not run.
using Scenario = std::function<bool(const Options&, std::string& line, std::string& error)>;
Scenario FindScenario(const std::string& name);

} // namespace bench
