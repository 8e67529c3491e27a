// grimhollow-script: boots the very same game headless on a simulated clock and plays a journey script.
#include "Journey.h"
#include "ScriptLine.h"
#include "WorldProbe.h"

#include "app/lib/CommandLine.h"
#include "app/lib/GameHost.h"
#include "data/profile/Language.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ui/manager/BattleUiManager.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

// Reports a problem met before the script starts; exit code 2 sets it apart from the 1 of a failed
// script.
int Fail(const std::string& line) {
    std::fprintf(stderr, "grimhollow-script: %s\n", line.c_str());
    return 2;
}

std::vector<std::pair<std::string, std::string>> SplitSets(const std::vector<std::string>& sets) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& set : sets) {
        // Only the first "=" divides, so "a=b=c" gives the key a and the value b=c.
        auto at = set.find('=');
        entries.emplace_back(set.substr(0, at), set.substr(at + 1));
    }
    return entries;
}

/// Runs every line; returns the exit code.
int Play(std::istream& script, runner::Journey& journey) {
    std::string text;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // script.
    for (int number = 1; std::getline(script, text); ++number) {
        std::string error;
        auto line = runner::ParseScriptLine(text, number, error);
        // No line and no error means a blank or comment line. The error string is new in each
        // round; an old message would make the next blank line look like a failure.
        if (!line && error.empty()) {
            continue;
        }
        // A line that did not parse stops at the first test, before *line is read, and the
        // parser's message is printed.
        if (!line || !journey.Run(*line, error)) {
            std::fprintf(stderr, "line %d: %s: %s (screen %s)\n", number, text.c_str(), error.c_str(),
                         journey.Screen().c_str());
            return 1;
        }
        if (journey.Killed()) {
            // _Exit runs no destructors and need not flush, so the output is pushed out by hand
            // first. The host.Quit() in main is not reached on this path.
            std::fflush(stdout);
            std::_Exit(0);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    grimhollow::LaunchOptions launch;
    grimhollow::ScriptOptions options;
    auto parsed = grimhollow::ParseCommandLine(argc, argv, launch, &options);
    if (!parsed.run) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    auto start = engine::DateTime::ParseIso8601(options.clock);
    if (!start) {
        return Fail("--clock wants a date such as 2026-03-05T14:00:00, not " + options.clock);
    }
    std::ifstream file;
    // A dash means standard input: the file stream then stays closed and Play reads std::cin.
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            return Fail("cannot read script " + options.script);
        }
    }
    grimhollow::GameSettings settings;
    if (!launch.settingsFile.empty()) {
        if (auto error = grimhollow::LoadSettings(launch.settingsFile, settings)) {
            return Fail(*error);
        }
    }
    // Clock, random seed and locale are set before the host is opened, so that its opening and
    // boot already see the simulated values.
    auto clock = std::make_unique<engine::ManualClock>(start->ToTicks());
    // Install takes the pointer over; this reference lets the journey work on the same clock.
    engine::ManualClock& manual = *clock;
    engine::Clock::Install(std::move(clock));
    engine::Random::Shared().Seed(options.seed);
    Language::DeviceLocale() = options.locale; // the simulated device's language, not the host's
    engine::Log::SetEchoToStderr(false);

    grimhollow::GameHost host;
    if (auto error = host.Open(launch, settings, SplitSets(options.sets), options.assetsOverlay)) {
        return Fail(*error);
    }
    host.Boot();
    runner::WorldProbe::screenName = [] { return Grimhollow::BattleUiManager::CurrentScreen; };
    runner::Journey journey(host, manual, options.fps, options.seed, std::cout);
    int code = Play(options.script == "-" ? std::cin : file, journey);
    // Quitting comes before the count, so exceptions logged on the way out fail the run as well. A
    // script that failed keeps its own message and code.
    host.Quit();
    if (code == 0 && engine::Log::ExceptionCount() > 0) {
        std::fprintf(stderr, "the game caught %d exception(s); see %s/game.log\n",
                     engine::Log::ExceptionCount(), host.DataFolder().c_str());
        code = 1;
    }
    return code;
}
