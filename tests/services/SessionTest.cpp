/*
 * Runs the session statistics in a world stepped by hand and checks the record kept under the
 * store key SessionStatistics, then the grouping of counts and the parameters attached to a logged
 * event. BuildSession puts the provider and its trigger on one object, and stepped frames let a
 * session start once a TrackingLogs table is published. World, store and tables are reached
 * through shared accessors, so each test sets up the entries it relies on before it steps.
 */
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "services/analytics/ConfigLog.h"
#include "services/analytics/DebugLogSystem.h"
#include "services/tracking/GameSessionDataProvider.h"
#include "services/tracking/GameSessionTrackingTrigger.h"
#include "services/tracking/Statistics.h"
#include "services/tracking/TrackingLogs.h"
#include "services/tracking/TrackingSystem.h"
#include "support/ServiceWorld.h"

#include <gtest/gtest.h>

using namespace Tolvane;
using namespace Tolvane::Tracking;

namespace {

// The returned reference belongs to the world and ends with World::Reset.
GameSessionDataProvider& BuildSession() {
    auto& object = engine::GameObject::Create("Session");
    auto& provider = object.AddComponent<GameSessionDataProvider>();
    object.AddComponent<GameSessionTrackingTrigger>().dataProvider =
        engine::Ref<GameSessionDataProvider>(&provider);
    return provider;
}

} // namespace

TEST(GameSession, GoingToTheBackgroundBeforeTheSessionStartedSavesNothing) {
    const std::string saved = R"({"SessionCount":7,"PlayTime":12.5,"PlayDay":3,"LastDate":1})";
    engine::KeyValueStore::Shared().Set("SessionStatistics", saved);
    TrackingSystem tracking; // no TrackingLogs table yet: no session can start
    BuildSession();
    StepFrames(3);
    engine::World::Get().SendApplicationPause(true);
    // The comparison is on the exact text, so even writing the same numbers back in another layout
    // would fail.
    EXPECT_EQ(engine::KeyValueStore::Shared().Get("SessionStatistics"), saved);
}

TEST(GameSession, EachStartCountsOneSessionAndANewDayOnce) {
    TrackingSystem tracking;
    PublishTable<TrackingLogs>({});
    for (int run = 1; run <= 2; ++run) {
        auto& provider = BuildSession();
        StepFrames(3);
        EXPECT_EQ(provider.currentSessionStats.SessionCount, run);
        EXPECT_EQ(provider.currentSessionStats.PlayDay, 1) << "two starts on one day";
        // The grouped count lags the raw one here: 0 in the first session, 1 in the second.
        EXPECT_EQ(provider.GroupedSessionCount(), run == 1 ? 0 : 1);
        // A second pause in a row must not count again: four pauses over two runs still leave 2 in
        // the record.
        engine::World::Get().SendApplicationPause(true);
        engine::World::Get().SendApplicationPause(true);
        // Drops the provider, so the next pass can reach a count of 2 only through the stored
        // record.
        engine::World::Reset();
    }
    auto saved = nlohmann::json::parse(*engine::KeyValueStore::Shared().Get("SessionStatistics"));
    EXPECT_EQ(saved["SessionCount"], 2);
}

TEST(GameSession, AnUnreadableRecordCountsAsAbsent) {
    engine::KeyValueStore::Shared().Set("SessionStatistics", "{not json");
    TrackingSystem tracking;
    PublishTable<TrackingLogs>({});
    auto& provider = BuildSession();
    StepFrames(3);
    EXPECT_EQ(provider.currentSessionStats.SessionCount, 1);
}

TEST(Statistics, GroupingTakesTheLargestLevelNotAboveTheValue) {
    const auto& sessions = GameSessionDataProvider::SessionCountGroupingLevels();
    const auto& days = GameSessionDataProvider::PlayDayGroupingLevels();
    EXPECT_EQ(Statistics::GroupedValue(0, sessions), 0);
    // 7 falls back to level 5, while a value equal to a level, such as 90 below, keeps it.
    EXPECT_EQ(Statistics::GroupedValue(7, sessions), 5);
    EXPECT_EQ(Statistics::GroupedValue(120, sessions), 100);
    EXPECT_EQ(Statistics::GroupedValue(13, days), 7);
    EXPECT_EQ(Statistics::GroupedValue(90, days), 90);
    EXPECT_EQ(Statistics::GroupWithStep(59, 10), 50);
}

TEST(LogEvents, TheBaseAndTheEventsOwnInfosAreAttachedOnceInTheirPlaces) {
    // UserId is listed in both rows but appears once, at its place among the base infos. Missing
    // has no value in the user context and is left out.
    PublishTable<ConfigLog>({{"BASE_INFO", 0, 0, 0, 0, {"UserId", "Missing"}},
                             {"LanguageChanged", 1, 0, 0, 0, {"Language", "UserId"}}});
    UserContext::Instance().GetOrCreate("UserId", TypeOf<std::string>(), std::string("u1"));
    UserContext::Instance().GetOrCreate("Language", TypeOf<std::string>(), std::string("fr"));
    struct Capture : DebugLogSystem {
        std::vector<LogEvent> sent;
        void SendLog(const LogEvent& evt) override { sent.push_back(evt); }
    } logs;
    logs.Setup();
    LogEvent event("LanguageChanged", 2.5f);
    LogSystem::Log(event);
    ASSERT_EQ(logs.sent.size(), 1u);
    std::vector<std::pair<std::string, std::string>> expected{
        {"Name", "LanguageChanged"}, {"Value", "2.5"}, {"UserId", "u1"}, {"Language", "fr"}};
    EXPECT_EQ(logs.sent[0].Params(), expected);
    EXPECT_EQ(event.Params().size(), 2u) << "the published event itself changed";
    EXPECT_EQ(LogEvent("x", 1).Params()[1].second, "1.0");
}
