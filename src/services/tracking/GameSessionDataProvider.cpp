/*
 * Keeps the session count, play time and play days and offers them to events as named values.
 * LoadData copies the saved record into both the last and the current statistics; the updates here
 * then change only the current copy, which is the one SaveData writes. A session runs as a load, a
 * raised count and then repeated calls of UpdateAndSaveSessionProgress.
 */
#include "services/tracking/GameSessionDataProvider.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "services/tracking/Statistics.h"
#include "services/tracking/TrackingDataCollector.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tolvane::Tracking {

// The levels must stay ascending, because GroupedValue searches from the end and stops at the
// first one that fits.
const std::vector<int>& GameSessionDataProvider::SessionCountGroupingLevels() {
    static const std::vector<int> levels{1, 2, 5, 10, 20, 50, 100};
    return levels;
}

const std::vector<int>& GameSessionDataProvider::PlayDayGroupingLevels() {
    static const std::vector<int> levels{1, 2, 3, 7, 14, 30, 60, 90};
    return levels;
}

std::map<std::string, ValueResolver> GameSessionDataProvider::TrackValueResolvers() {
    return {
        {"SessionCount", [this] { return TrackingValue(currentSessionStats.SessionCount); }},
        {"GroupedSessionCount", [this] { return TrackingValue(GroupedSessionCount()); }},
        {"PlayTime", [this] { return TrackingValue(PlayTime()); }},
        {"GroupedPlayTime", [this] { return TrackingValue(CalcGroupingPlayTime()); }},
        {"PlayDay", [this] { return TrackingValue(currentSessionStats.PlayDay); }},
        {"GroupedPlayDay", [this] { return TrackingValue(GroupedPlayDay()); }},
        {"TimeStamp", [] { return TrackingValue(TimeStamp()); }},
    };
}

int GameSessionDataProvider::GroupedSessionCount() const {
    return Statistics::GroupedValue(lastSessionStats.SessionCount, SessionCountGroupingLevels());
}

float GameSessionDataProvider::PlayTime() const {
    return static_cast<float>(engine::Time::Now());
}

int GameSessionDataProvider::GroupedPlayDay() const {
    return Statistics::GroupedValue(currentSessionStats.PlayDay, PlayDayGroupingLevels());
}

// Rounds down to a step that grows with the time: 47 seconds give 40, 200 give 180 and 7500 give
// 7200.
float GameSessionDataProvider::CalcGroupingPlayTime() const {
    // Rounding comes before the step is chosen, so 59.6 seconds count as 60 and already take the
    // minute step.
    auto seconds = engine::RoundHalfToEven64(engine::Time::Now());
    std::int64_t step = seconds < SecondsPerMinute ? 10
                        : seconds < SecondsPerHour ? SecondsPerMinute
                        : seconds < SecondsPerDay  ? SecondsPerHour
                                                   : SecondsPerDay;
    return static_cast<float>(seconds - seconds % step);
}

std::string GameSessionDataProvider::TimeStamp() {
    engine::DateTime now = engine::DateTime::Now();
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

void GameSessionDataProvider::Init() {
    // Only registers the values. The saved record is read later by LoadData, so a value resolved
    // before that does not reflect it.
    TrackingDataCollector::AddDataSource(*this);
}

void GameSessionDataProvider::LoadData() {
    // Set before anything can fail: a missing or unreadable record must still allow saving, or a
    // new installation could never store its first session.
    loaded_ = true;
    auto text = engine::KeyValueStore::Shared().Get(StorageKey());
    if (!text) {
        return;
    }
    // The last argument turns exceptions off. Bad text then yields a discarded value, which is not
    // an object and ends in the warning below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Warning("SessionStatistics: unreadable, counted from zero");
        return;
    }
    // Filled apart from the members, so that a field of the wrong type, which makes value() throw,
    // cannot leave them half read. An absent field takes its default of 0.
    GameSessionStatistics read;
    try {
        read.SessionCount = json.value("SessionCount", 0);
        read.PlayTime = json.value("PlayTime", 0.0f);
        read.PlayDay = json.value("PlayDay", 0);
        read.LastDate = json.value("LastDate", std::int64_t{0});
    } catch (const nlohmann::json::exception& failure) {
        engine::Log::Warning("SessionStatistics: {}; counted from zero", failure.what());
        return;
    }
    lastSessionStats = read;
    currentSessionStats = read;
}

void GameSessionDataProvider::SaveData() {
    if (!loaded_) {
        return;
    }
    // The ordered variant keeps the fields in the order written here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json json = {{"SessionCount", currentSessionStats.SessionCount},
                                   {"PlayTime", currentSessionStats.PlayTime},
                                   {"PlayDay", currentSessionStats.PlayDay},
                                   {"LastDate", currentSessionStats.LastDate}};
    engine::KeyValueStore::Shared().Set(StorageKey(), json.dump());
}

void GameSessionDataProvider::ClearData() {
    engine::KeyValueStore::Shared().Delete(StorageKey());
}

void GameSessionDataProvider::StartNewSession() {
    // Must come before the increment, since loading a saved record replaces the current count.
    LoadData();
    currentSessionStats.SessionCount += 1;
    UpdateAndSaveSessionProgress();
}

void GameSessionDataProvider::UpdateAndSaveSessionProgress() {
    // Both updates precede the save, so the stored record has the latest time and day.
    UpdatePlayTime();
    UpdatePlayDay();
    SaveData();
}

void GameSessionDataProvider::UpdatePlayTime() {
    // Replaces the value instead of adding to it: the figure is this run's engine time, so the
    // time saved by an earlier run is overwritten.
    currentSessionStats.PlayTime = PlayTime();
}

void GameSessionDataProvider::UpdatePlayDay() {
    std::int64_t today = engine::DateTime::Today().ToTicks();
    // Compares local midnights, so further calls on the same day add nothing, and a return after a
    // week adds one day, not seven. A new record holds LastDate 0, so its first check makes
    // PlayDay 1.
    if (today != currentSessionStats.LastDate) {
        engine::Log::Info("New day!");
        currentSessionStats.PlayDay += 1;
        currentSessionStats.LastDate = today;
    }
}

} // namespace Tolvane::Tracking
