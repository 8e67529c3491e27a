/*
 * Lets the game's bot play one day after another on a simulated clock and reports the campaign as
 * one line of JSON. The clock, the random seed and the bot's settings are in place before the
 * first day. A hook on each won day then spends the gold and takes the memory censuses, filling a
 * tally that the loop over the days leaves alone. The closing order matters: live figures are read
 * before the game quits, the bot's log after it, and the data folder goes last.
 */
#include "CampaignScenario.h"

#include "../bot/LogCells.h"
#include "CampaignShopper.h"
#include "MemoryCensus.h"

#include "Autopilot.h"
#include "Journey.h"

#include "app/lib/GameHost.h"
#include "battle/bot/BotData.h"
#include "battle/bot/BotManager.h"
#include "data/UserData.h"
#include "data/tables/BattleWaveConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace bench {
namespace {

/// The campaign's simulated start; the date matters only to the battle pass and the energy clock.
constexpr const char* StartClock = "2026-03-05T14:00:00";

// Days count from 1 and table rows from 0, so day 10 is row 9. A day outside the table, or a table
// not loaded, counts as a normal day.
bool IsBossDay(int day) {
    auto& table = Tolvane::BattleWaveConfig::Instance();
    if (!table || day < 1 || day > int(table->dataArray.size())) {
        return false;
    }
    const auto& row = table->dataArray[std::size_t(day - 1)];
    return row.Type8Count + row.Type9Count > 0;
}

/// Shortest, longest and mean seconds of the won battles of one kind of day.
nlohmann::json Spread(const std::map<int, double>& seconds, bool boss) {
    std::vector<double> picked;
    for (auto [day, value] : seconds) {
        if (IsBossDay(day) == boss) {
            picked.push_back(value);
        }
    }
    if (picked.empty()) {
        // Null when no day of this kind was won; there would be no minimum to point at and a
        // division by zero in the mean.
        return nullptr;
    }
    auto [low, high] = std::minmax_element(picked.begin(), picked.end());
    double sum = 0;
    for (double value : picked) {
        sum += value;
    }
    // Whole seconds, cut rather than rounded: wins of 61.9 and 64.0 give min 61, mean 62, max 64.
    return {{"min", int(*low)}, {"mean", int(sum / double(picked.size()))}, {"max", int(*high)}};
}

/// Gun switches to each slot over every battle of the bot's log: whether it reaches for its special and
/// heavy guns at all. A main gun's count starts each battle at 1.
nlohmann::json SwitchesBySlot(const std::string& logPath) {
    // Zero-based cells of the log's rows, one for each slot. They have to follow the log's column
    // layout.
    constexpr std::pair<const char*, int> Columns[] = {
        {"main", 9}, {"melee", 12}, {"special", 15}, {"heavy", 18}};
    std::map<std::string, int> sums;
    std::ifstream log(logPath);
    std::string line;
    std::getline(log, line); // the header
    while (std::getline(log, line)) {
        auto cells = LogCells(line);
        // The width is checked first, so that cell 2 and the highest column, 18, are sure to
        // exist. Rows of another width or with dashes in cell 2 are left out of the sums.
        if (cells.size() != 21 || cells[2] == "------") {
            continue;
        }
        for (auto [slot, column] : Columns) {
            sums[slot] += std::atoi(cells[std::size_t(column)].c_str());
        }
    }
    return sums;
}

// What the won days add up to, carried from one call of the day hook to the next.
struct Tally {
    MemoryCensus atDay10;
    MemoryCensus atDay40;
    int purchases = 0;
    int longestDryRun = 0; ///< most won days in a row after which nothing could be bought
    int dryRun = 0;
};

// Hands the bot its profile, speed and days, and needs the scene to have a bot by then. A missing
// bot is reported ahead of a missing profile.
bool Prepare(const Options& options, std::string& error) {
    auto* bot = Grimhollow::BotManager::Instance();
    auto profile = Grimhollow::BotData::Load(options.profile);
    if (bot == nullptr || !profile) {
        error = bot == nullptr ? "the scene has no bot" : "no bot profile " + options.profile;
        return false;
    }
    bot->BotData(profile);
    bot->speed = options.speed;
    // The default 60 days give "1;60".
    bot->Days("1;" + std::to_string(options.days));
    return true;
}

} // namespace

bool RunCampaign(const Options& options, std::string& line, std::string& error) {
    // Real time, which the simulated clock installed below does not touch, so wallSeconds tells
    // how long the run itself took.
    auto wallStart = std::chrono::steady_clock::now();
    engine::Log::SetEchoToStderr(false);
    auto start = engine::DateTime::ParseIso8601(StartClock);
    auto clock = std::make_unique<engine::ManualClock>(start->ToTicks());
    // Taken before the pointer is moved away. The move changes only the owner, so the reference
    // stays good for the journey while that clock is installed.
    engine::ManualClock& manual = *clock;
    engine::Clock::Install(std::move(clock));
    // Clock and seed come before the host opens, so that the boot already runs on both.
    engine::Random::Shared().Seed(std::uint64_t(options.seed));
    // The process id keeps campaigns running side by side out of each other's data.
    std::string data =
        (std::filesystem::temp_directory_path() / ("grimhollow-campaign-" + std::to_string(getpid())))
            .string();
    grimhollow::LaunchOptions launch;
    launch.dataDir = data;
    launch.bot = true;
    grimhollow::GameHost host;
    if (auto failure = host.Open(launch, {})) {
        error = *failure;
        return false;
    }
    host.Boot();
    std::ostringstream quiet;
    runner::Journey journey(host, manual, 60, std::uint64_t(options.seed), quiet);
    // The result is not looked at here: if the bot has not appeared when the wait ends, Prepare
    // finds none and says so.
    journey.StepUntil([] { return Grimhollow::BotManager::Instance() != nullptr; }, 5);
    if (!Prepare(options, error)) {
        host.Quit();
        return false;
    }
    runner::Autopilot pilot(journey);
    pilot.maxTries = options.maxTries;
    Tally tally;
    pilot.onDayWon = [&](int day) {
        int bought = options.level1 ? 0 : CampaignShopper::Spend();
        tally.purchases += bought;
        // A purchase ends the dry run, a day without one lengthens it. Days that buy 2, 0, 0, 1
        // and 0 things give runs of 0, 1, 2, 0 and 1, so the longest is 2. With --level1 nothing
        // is bought and the run grows at every call.
        tally.dryRun = bought > 0 ? 0 : tally.dryRun + 1;
        tally.longestDryRun = std::max(tally.longestDryRun, tally.dryRun);
        // Taken after the shopping, so what the day's purchases brought into memory is included.
        if (day == 10) {
            tally.atDay10 = MemoryCensus::Take();
        }
        if (day == 40) {
            tally.atDay40 = MemoryCensus::Take();
        }
    };
    int daysWon = 0;
    std::string stopped;
    // Days are won strictly in order: if day 13 cannot be won, the loop ends with daysWon at 12
    // and the later days are not tried.
    for (int day = 1; day <= options.days; ++day) {
        if (!pilot.PlayUntilWon(day, stopped)) {
            break;
        }
        daysWon = day;
    }
    // Taken while the game is still open, like the censuses it is compared with.
    MemoryCensus atEnd = MemoryCensus::Take();
    // Made an object from the start, so a campaign without losses prints {} and not null.
    nlohmann::json losses = nlohmann::json::object();
    for (auto [day, count] : pilot.Losses()) {
        losses[std::to_string(day)] = count;
    }
    // Read before the game quits, as it comes from the running game's user data.
    int gold = Grimhollow::UserData::Gold().Value();
    host.Quit(); // the bot's log is whole once the game has closed
    std::string log = data + "/Logs/BotLogs.csv";
    line =
        nlohmann::json{
            {"days", options.days},
            {"daysWon", daysWon},
            {"losses", losses},
            {"mbAtDay10", int(tally.atDay10.residentMb)},
            {"mbAtEnd", int(atEnd.residentMb)},
            {"heapMbAtDay10", int(tally.atDay10.heapMb)},
            {"heapMbAtEnd", int(atEnd.heapMb)},
            {"fileMbAtDay10", int(tally.atDay10.residentFileMb)},
            {"fileMbAtEnd", int(atEnd.residentFileMb)},
            {"componentsGrown", atEnd.Growth(tally.atDay10)},
            {"mbAtDay40", int(tally.atDay40.residentMb)},
            {"heapMbAtDay40", int(tally.atDay40.heapMb)},
            {"grownAfterDay40", atEnd.Growth(tally.atDay40)},
            {"profile", options.profile},
            {"upgrades", !options.level1},
            {"seed", options.seed},
            {"battles", pilot.Battles()},
            {"normalDaySeconds", Spread(pilot.WinSeconds(), false)},
            {"bossDaySeconds", Spread(pilot.WinSeconds(), true)},
            {"purchases", tally.purchases},
            {"longestDaysWithoutPurchase", tally.longestDryRun},
            {"goldAtEnd", gold},
            {"switchesToSlot", SwitchesBySlot(log)},
            {"stopped", stopped},
            {"wallSeconds",
             int(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count())}}
            .dump();
    // The log lives in the data folder, so it is copied out before that is removed. A copy that
    // fails does not fail the campaign, whose figures are already in `line`.
    if (!options.log.empty()) {
        std::error_code ignored;
        std::filesystem::copy_file(log, options.log, std::filesystem::copy_options::overwrite_existing,
                                   ignored);
    }
    std::filesystem::remove_all(data);
    return true;
}

} // namespace bench
