/*
 * Turns command-line arguments into Options and a scenario's name into the function that runs it.
 * Parsing writes straight into the caller's Options, so flags not given keep their defaults and a
 * repeated flag's last value wins. The first argument it does not accept ends it with the usage
 * text.
 */
#include "BenchScenarios.h"

#include "BattleScenarios.h"
#include "CampaignScenario.h"
#include "FirstsScenario.h"
#include "StartScenario.h"

#include <charconv>
#include <map>

namespace bench {
namespace {

// The whole text must be a number that fits an int: "12x", "+5" and an empty text are refused,
// while "-3" passes, which lets a seed be negative.
bool ParseInt(const char* text, int& out) {
    std::string_view view(text);
    auto [ptr, ec] = std::from_chars(view.data(), view.data() + view.size(), out);
    return ec == std::errc() && ptr == view.data() + view.size();
}

bool ParsePositive(const char* value, int& out) {
    return value != nullptr && ParseInt(value, out) && out > 0;
}

/// The campaign's own flags; `i` moves past a value taken.
bool ParseCampaignOption(const std::string& flag, const char* value, Options& options, int& i) {
    if (flag == "--level1") {
        options.level1 = true;
        return true;
    }
    // The comma turns each assignment into a true once the checks before it hold. A number is
    // stored before its range is checked: "--speed 9" leaves 9 behind and is then refused, so
    // Options are only good after a successful parse.
    bool taken = (flag == "--profile" && value != nullptr && (options.profile = value, true)) ||
                 (flag == "--log" && value != nullptr && (options.log = value, true)) ||
                 (flag == "--days" && ParsePositive(value, options.days)) ||
                 (flag == "--speed" && ParsePositive(value, options.speed) && options.speed <= 4) ||
                 (flag == "--max-tries" && ParsePositive(value, options.maxTries));
    // Skips the value alone; the caller's loop steps past the flag.
    i += taken ? 1 : 0;
    return taken;
}

} // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    // Counts from 0, so argv must already begin at the first option.
    for (int i = 0; i < argc; ++i) {
        std::string flag = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (flag == "--zombies" && value != nullptr && ParseInt(value, options.zombies) &&
            options.zombies > 0) {
            ++i;
        } else if (flag == "--frames" && value != nullptr && ParseInt(value, options.frames) &&
                   options.frames > 0) {
            ++i;
        } else if (flag == "--seed" && value != nullptr && ParseInt(value, options.seed)) {
            ++i;
        } else if (flag == "--shot" && value != nullptr) {
            options.shot = value;
            ++i;
        } else if (flag == "--quality" && value != nullptr &&
                   (std::string(value) == "low" || std::string(value) == "high")) {
            options.quality = value;
            ++i;
        } else if (ParseCampaignOption(flag, value, options, i)) {
        } else {
            error = "bad option " + flag +
                    " (--zombies N, --quality low|high, --frames N, --seed N, --shot FILE; campaign: "
                    "--profile NAME, --days N, --speed 1-4, --level1, --max-tries N, --log FILE)";
            return false;
        }
    }
    return true;
}

Scenario FindScenario(const std::string& name) {
    static const std::map<std::string, Scenario> scenarios = {
        {"simulate", RunSimulate}, {"draw", RunDraw},     {"start", RunStart},
        {"campaign", RunCampaign}, {"firsts", RunFirsts},
    };
    auto found = scenarios.find(name);
    // An unknown name gives an empty function, which throws when called, so callers have to test
    // it first.
    return found == scenarios.end() ? Scenario() : found->second;
}

} // namespace bench
