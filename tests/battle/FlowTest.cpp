/*
 * Drives BattleFlow through starting, ending and leaving battles and checks what each step does to
 * the stored day, the goldrush wave and gold, and the daily allowances. Most tests publish rows,
 * build the scene and step it twice before they touch the flow, so that the managers have run.
 * Progress is read back through the UserData and Scoring properties, which are shared state that
 * each test sets to its own starting values. The scene choice is checked on bare rows without a
 * scene.
 */
#include "BattleFixture.h"

#include "battle/environment/AdditionalSceneManager.h"
#include "data/profile/UserAdsData.h"

#include "engine/assets/JsonTable.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/config/ConfigBatch.h"
#include "framework/save/ConfigProperty.h"
#include "framework/save/LocalSaveSystem.h"

#include <unistd.h>

#include <filesystem>
#include <functional>

TEST_F(BattleTest, TheDayIndexMovesOnlyAsTheWayOutSays) {
    PublishDays({Day({1}, 10, 0, 10), Day({1}, 10, 0, 10), Day({1}, 10, 0, 10)});
    Build();
    Step(2);
    // The day is read three times because a way out may act at once or only at the following
    // start. A difference between dayAtOnce and dayAtNextStart marks a delayed move.
    struct Case {
        const char* way;
        std::function<void(BattleFlow&)> leave;
        int startDay;
        int dayAtOnce;
        int dayAtNextStart;
        int dayAtStartAfter; // a second start, through the result screen's shop button
    };
    // Giving up on day 2 still shows 2 straight away and becomes 1 at the next start, while "next"
    // moves at once. Both ends hold: next stays on 2, the last of three rows, and giving up stays
    // on 0.
    const Case cases[] = {
        {"next", [](BattleFlow& f) { f.NextBattleFunc(); }, 0, 1, 1, 1},
        {"next on the last day", [](BattleFlow& f) { f.NextBattleFunc(); }, 2, 2, 2, 2},
        {"retry", [](BattleFlow& f) { f.RetryBattle(); }, 1, 1, 1, 1},
        {"give up", [](BattleFlow& f) { f.GiveUp(); }, 2, 2, 1, 1},
        {"give up on day 0", [](BattleFlow& f) { f.GiveUp(); }, 0, 0, 0, 0},
        {"exit", [](BattleFlow& f) { f.ExitBattle(); }, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        UserData::CurrentWave().SetValue(c.startDay);
        // All cases share one flow, so an action left by the previous case would otherwise shift
        // the day at this first start.
        flow->nextAction = ResetMode::RETRY;
        flow->StartBattle();
        flow->EndBattle(false);
        c.leave(*flow);
        EXPECT_EQ(UserData::CurrentWave().Value(), c.dayAtOnce) << c.way;
        flow->StartBattle();
        EXPECT_EQ(UserData::CurrentWave().Value(), c.dayAtNextStart) << c.way;
        EXPECT_EQ(loader->currentWaveConfig,
                  Tolvane::BattleWaveConfig::Instance()->dataArray[c.dayAtNextStart]);
        flow->EndBattle(false);
        // The delayed step back must be used up by the start before: after giving up on day 2 the
        // day stays 1 here and doesn't fall to 0.
        flow->StartBattleFromGameOver();
        EXPECT_EQ(UserData::CurrentWave().Value(), c.dayAtStartAfter) << c.way << ", second start";
    }
}

TEST_F(BattleTest, AGoldrushStartsAtItsFirstWaveWithNoGold) {
    PublishDays({Day({1}, 10, 0, 10)});
    Tolvane::EndlessWaveConfigData rush;
    rush.Type1Count = 1;
    rush.TotalZombieHp = 10;
    rush.RewardGold = 500;
    rush.MaxZombieAppear = 5;
    PublishGoldrush({rush, rush, rush});
    Build();
    // The player exists only after Build, and the mode has to be set before the battle starts.
    player->gameMode = Tolvane::GameDefine::EGameMode::Goldrush;
    Step(2);
    flow->StartBattle();
    // 120 is below the 500 of every row, so a cap on the gold can't be what changes it.
    Scoring::GoldInGoldRush().SetValue(120);
    flow->Handle_OnRequestNextEndlessWave();
    EXPECT_EQ(UserData::currentEndlessWave().Value(), 1);
    EXPECT_EQ(Scoring::GoldInGoldRush().Value(), 120) << "the gold survives wave to wave";
    flow->EndBattle(true);
    flow->ExitBattle();
    flow->StartBattle();
    // Leaving and starting anew clears both values, whereas the request for the next wave above
    // kept the gold.
    EXPECT_EQ(UserData::currentEndlessWave().Value(), 0);
    EXPECT_EQ(Scoring::GoldInGoldRush().Value(), 0);
}

TEST_F(BattleTest, GoldrushGoldIsCappedByTheDaysRowOrTheLastOne) {
    Tolvane::EndlessWaveConfigData small;
    small.RewardGold = 50;
    Tolvane::EndlessWaveConfigData large = small;
    large.RewardGold = 80;
    // There are three days but only two goldrush rows, so day 2 has no row of its own and falls
    // back on the last.
    PublishDays({Day({1}, 10, 0, 10), Day({1}, 10, 0, 10), Day({1}, 10, 0, 10)});
    PublishGoldrush({small, large});
    Build();
    player->gameMode = Tolvane::GameDefine::EGameMode::Goldrush;
    Step(2);
    struct Case {
        int day;
        std::int64_t collected, paid;
    };
    // The payout is the smaller of the gold and the cap: on day 0, 70 is cut to 50 and 30 stays
    // 30; on days 1 and 2, 100 is cut to 80.
    for (Case c : {Case{0, 70, 50}, Case{0, 30, 30}, Case{1, 100, 80}, Case{2, 100, 80}}) {
        UserData::CurrentWave().SetValue(c.day);
        Scoring::GoldInGoldRush().SetValue(c.collected);
        flow->FinalizeRewardGold();
        EXPECT_EQ(Scoring::GoldInGoldRush().Value(), c.paid) << "day " << c.day << ", " << c.collected;
    }
}

TEST_F(BattleTest, LeavingABattleEndsItForTheForceQuitCount) {
    PublishDays({Day({1}, 10, 0, 10)});
    Build();
    Step(2);
    flow->StartBattle();
    EXPECT_TRUE(flow->isInBattle);
    flow->PauseBattle();
    EXPECT_EQ(engine::Time::Scale(), 0);
    // Leaves straight from the pause, with no EndBattle before it, so ExitBattle itself has to
    // clear the flag.
    flow->ExitBattle();
    EXPECT_FALSE(flow->isInBattle);
}

TEST_F(BattleTest, TheDaysSceneFollowsRegionWeatherAndBosses) {
    PublishDays({Day({1}, 10, 0, 10)});
    struct Case {
        int region, weather, bosses, scene;
    };
    // Without bosses the expected scenes fit 2 * region - 1 + weather: region 3 with weather 1
    // gives 6. With a boss the region drops out and weather 0 or 1 gives 3 or 4. Region 0 or
    // weather 7 gives -1.
    for (Case c : {Case{1, 0, 0, 1}, Case{1, 1, 0, 2}, Case{3, 0, 0, 5}, Case{3, 1, 0, 6}, Case{5, 1, 1, 4},
                   Case{4, 0, 1, 3}, Case{0, 0, 0, -1}, Case{1, 7, 0, -1}}) {
        // The boss count goes into the ninth place, Type9Count.
        auto row = Day({1, 0, 0, 0, 0, 0, 0, 0, c.bosses}, 10, 0, 10);
        row.Region = c.region;
        row.Weather = c.weather;
        EXPECT_EQ(AdditionalSceneManager::SceneIndexOf(row), c.scene)
            << "region " << c.region << " weather " << c.weather << " bosses " << c.bosses;
    }
}

// The way forward writes the new day to the device at once: another reader of the file sees it.
TEST_F(BattleTest, MovingOnFlushesTheDayToTheDevice) {
    // The process id keeps test processes running side by side from sharing one file.
    auto path = std::filesystem::temp_directory_path() / ("battle-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    ASSERT_TRUE(engine::KeyValueStore::Shared().Open(path.string()));
    UserData::CurrentWave().Value();
    auto saved = std::make_shared<Tolvane::ConfigProperty>();
    saved->Read(engine::JsonTable::Parse(R"({"Key":"CurrentWave","DataType":"int","Device":1})",
                                         "ConfigProperty.json"));
    Tolvane::ConfigBatch{Tolvane::ConfigBatch::BatchMode::Singleton, {saved}}.Load();
    Tolvane::LocalSaveSystem save;
    save.Setup();
    PublishDays({Day({1}, 10, 0, 10), Day({1}, 10, 0, 10)});
    Build();
    Step(2);
    flow->StartBattle();
    flow->EndBattle(true);
    flow->NextBattleFunc();
    // A second store on the same path, opened while the shared one is still open, sees what
    // reached the file and not what the first holds in memory. Day 0 moved on to day 1, stored as
    // text.
    engine::KeyValueStore reader;
    ASSERT_TRUE(reader.Open(path.string()));
    EXPECT_EQ(reader.Get("CurrentWave"), std::optional<std::string>("1"));
    reader.Close();
    engine::KeyValueStore::Shared().Close();
    std::filesystem::remove(path);
}

// The first launch of a calendar day renews the day's allowances: revives and interstitials count from
// 0 again. A second launch the same day leaves them.
TEST_F(BattleTest, ANewDayRenewsRevivesAndInterstitials) {
    PublishDays({Day({1}, 10, 0, 10)});
    Build();
    Step(2);
    auto ads = std::make_shared<UserData::UserAdsData>();
    UserData::AdsData().SetValue(ads);
    // 0 makes the first pass a new day. Nothing here sets it again, so the second pass depends on
    // CheckNewDayLogin having recorded the visit.
    UserData::LastTimeOnline().SetValue(0);
    for (bool newDay : {true, false}) {
        // Both counters are raised again before each pass; otherwise the second would start at 0
        // and couldn't show that they are left alone.
        ads->currentInterstitialPerDay = 3;
        UserData::Resurrections().SetValue(2);
        flow->CheckNewDayLogin();
        EXPECT_EQ(ads->currentInterstitialPerDay, newDay ? 0 : 3) << newDay;
        EXPECT_EQ(UserData::Resurrections().Value(), newDay ? 0 : 2) << newDay;
    }
}
