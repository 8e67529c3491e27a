/*
 * Plays battles frame by frame to check when zombies appear, when a wave counts as won and what a
 * retry, an exit or the tutorial does to a wave under way. Each test publishes a day, builds the
 * scene and runs two frames before it calls StartBattle. StepUntil then waits for a condition
 * where the frame it comes true is not fixed, and Kill or KillAll moves the wave on.
 */
#include "BattleFixture.h"

namespace {

// Steps until `done` holds or `seconds` of frames pass; the frames taken.
template <class Done>
int StepUntil(BattleTest& test, Done done, double seconds, void (BattleTest::*step)(int, double)) {
    int frames = 0;
    // The condition is asked before each frame, so one that already holds costs none. Running out
    // of time is not reported, so the caller has to check the state itself.
    while (!done() && frames < seconds * 60) {
        (test.*step)(1, 1.0 / 60);
        ++frames;
    }
    return frames;
}

} // namespace

// Makes Step public, so that the tests can hand &SpawnerTest::Step to StepUntil, a free function
// outside the class. A member pointer carries no default arguments, which is why StepUntil passes
// both.
class SpawnerTest : public BattleTest {
public:
    using BattleTest::Step;
};

TEST_F(SpawnerTest, NeverMoreAliveThanTheRowAllowsAndTheClockWaitsMeanwhile) {
    PublishDays({Day({9}, 90, 0, 90, 3)});
    Build();
    Step(2);
    EXPECT_FALSE(spawner->IsEnabled()) << "the spawner runs only after Resume";
    flow->StartBattle();
    int most = 0;
    // Counts passes, not frames: a pass that finds three alive runs 30 frames more.
    for (int frame = 0; frame < 60 * 30 && spawner->zombieSpawned < 9; ++frame) {
        Step();
        most = std::max(most, static_cast<int>(Live().size()));
        if (Live().size() == 3) {
            float clock = spawner->waveTime;
            Step(30);
            EXPECT_EQ(spawner->waveTime, clock) << "the wave clock ran with the most alive";
            EXPECT_EQ(Live().size(), 3u);
            Kill(*Live().front());
        }
    }
    EXPECT_EQ(spawner->zombieSpawned, 9);
    // Equal, not just at most 3: the limit must have been reached, or the checks inside the loop
    // never ran.
    EXPECT_EQ(most, 3);
}

TEST_F(SpawnerTest, TheBattleIsWonTwoSecondsAfterTheLastDeathUnlessAResetComesFirst) {
    PublishDays({Day({2}, 20, 0, 20)});
    Build();
    Step(2);
    flow->StartBattle();
    StepUntil(
        *this, [&] { return spawner->zombieSpawned == 2; }, 10, &SpawnerTest::Step);
    ASSERT_EQ(spawner->zombieSpawned, 2);
    KillAll();
    Step();
    EXPECT_TRUE(spawner->WaveEnded);
    EXPECT_TRUE(flow->isInBattle);
    Step(110); // 1.83 s
    EXPECT_TRUE(flow->isInBattle);
    // Now 122 frames, or 2.03 s, have passed since the one that ended the wave.
    Step(12);
    EXPECT_FALSE(flow->isInBattle);
    EXPECT_TRUE(ui->isWin);
    EXPECT_EQ(BattleUiManager::CurrentScreen, "GameOver");

    // The same end, then an exit and a retry inside the 2 s: the old win must not land in the new day.
    flow->RetryBattle();
    flow->StartBattle();
    StepUntil(
        *this, [&] { return spawner->zombieSpawned == 2; }, 10, &SpawnerTest::Step);
    KillAll();
    Step();
    ASSERT_TRUE(spawner->IsEndPending());
    flow->ExitBattle();
    flow->StartBattle();
    // Nobody is killed in the new battle, so a win within these 3 s could only come from the old
    // one.
    Step(60 * 3);
    EXPECT_TRUE(flow->isInBattle);
    EXPECT_EQ(BattleUiManager::CurrentScreen, "Battle");
}

TEST_F(SpawnerTest, ARestartWithoutASceneLoadReplaysTheList) {
    PublishDays({Day({2}, 20, 0, 20)});
    Build();
    Step(2);
    for (int battle = 0; battle < 2; ++battle) {
        flow->StartBattle();
        int frames = StepUntil(
            *this, [&] { return spawner->zombieSpawned == 2; }, 10, &SpawnerTest::Step);
        EXPECT_EQ(spawner->zombieSpawned, 2) << "battle " << battle << " after " << frames << " frames";
        KillAll();
        Step(60 * 3);
        EXPECT_FALSE(flow->isInBattle) << "battle " << battle;
        flow->RetryBattle();
    }
}

TEST_F(SpawnerTest, AResetSendsZombiesBackToTheirPools) {
    PublishDays({Day({4}, 40, 0, 40)});
    Build();
    Step(2);
    flow->StartBattle();
    StepUntil(
        *this, [&] { return Live().size() >= 2; }, 10, &SpawnerTest::Step);
    ASSERT_GE(Live().size(), 2u);
    flow->ExitBattle();
    flow->StartBattle();
    // Read without a step in between: the zombies have to be gone when the calls return.
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(spawner->zombieSpawned, 0);
}

TEST_F(SpawnerTest, TheFirstBattleWaitsForTheAimingTutorial) {
    PublishDays({Day({2}, 20, 0, 20)});
    Build();
    tutorial->hasShownAimingTut = false;
    Step(2);
    flow->StartBattle();
    EXPECT_EQ(BattleUiManager::CurrentScreen, "Tutorial");
    Step(120);
    EXPECT_EQ(spawner->zombieSpawned, 0);
    spawner->Resume(); // the tutorial hides its aiming step
    Step(150);         // the wave's 2 s of spawn time
    EXPECT_EQ(spawner->zombieSpawned, 2);
}
