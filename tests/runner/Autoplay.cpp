/*
 * Checks the single day argument, has an Autopilot play the journey until that day is won, and
 * prints the tally as one line of JSON; a failure returns false before anything is printed.
 */
#include "Autoplay.h"

#include "Autopilot.h"

#include "engine/core/NumberFormat.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace runner {

bool Autoplay(Journey& journey, const std::vector<std::string>& args, std::string& error, std::ostream& out) {
    auto day = args.size() == 1 ? engine::NumberFormat::ParseInt(args[0]) : std::nullopt;
    if (!day || *day < 1) {
        error = "autoplay wants a day, a whole number from 1";
        return false;
    }
    Autopilot pilot(journey);
    if (!pilot.PlayUntilWon(*day, error)) {
        return false;
    }
    // Made an object up front, so a run without losses prints {} rather than null.
    nlohmann::json losses = nlohmann::json::object();
    for (auto [lost, count] : pilot.Losses()) {
        losses[std::to_string(lost)] = count;
    }
    out << nlohmann::json{{"autoplay", *day}, {"battles", pilot.Battles()}, {"losses", losses}}.dump()
        << std::endl;
    return true;
}

} // namespace runner
