/*
 * Tests small helpers one at a time: money and list text, shuffling, the current date, event
 * listeners and objects that outlive scene loads. Time and chance are supplied by the tests,
 * through a manual clock, seeded generators and stub generators, so the results can be stated
 * exactly. The last two tests use the engine's world, and the Immortal one steps it frame by frame
 * so that loads and destruction take effect.
 */
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "framework/common/EventManager.h"
#include "framework/common/ProjectUtils.h"
#include "framework/common/Util.h"
#include "framework/singletons/Immortal.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace Tolvane;

TEST(ProjectUtils, MoneyIsWrittenShortWithThousandsAndSuffixes) {
    // Up to 999,999 the amount is written in full. From a million on it is divided by 1,000 until
    // it is below a million, one suffix per division, and the remainder is cut off, not rounded:
    // 999,999,999 gives 999,999K, and 12,345,000,000 takes two divisions to reach 12,345M.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {5000, "5,000"},
        {100000, "100,000"},
        {999999, "999,999"},
        {1000000, "1,000K"},
        {1234567, "1,234K"},
        {999999999, "999,999K"},
        {1000000000, "1,000M"},
        {12345000000, "12,345M"},
        {1000000001, "1,000M"},
        {std::numeric_limits<std::int64_t>::max(), "9,223QA"},
        {-1500, "-1,500"},
    };
    for (auto [money, text] : cases) {
        EXPECT_EQ(ProjectUtils::MoneyToString(money), text) << money;
    }
    EXPECT_EQ(ProjectUtils::MoneyToString(1234567), ProjectUtils::MoneyToString(std::int64_t{1234567}));
}

TEST(ProjectUtils, ListsAreWrittenInBracketsAndShufflesFollowTheirDraws) {
    EXPECT_EQ(ProjectUtils::ListToString(std::vector<int>{30, 29}), "[30, 29]");
    EXPECT_EQ(ProjectUtils::ListToString(std::vector<int>{}), "[]");

    // Shuffle takes whatever has a Range(int, int), so a stub can fix the draws.
    struct Zero {
        int Range(int, int) { return 0; }
    } zero;
    std::vector<char> items{'a', 'b', 'c'};
    ProjectUtils::Shuffle(items, zero);
    // The order left by a walk from the last item down: swapping c with the first gives c, b, a,
    // then swapping the middle with the first gives b, c, a.
    EXPECT_EQ(items, (std::vector<char>{'b', 'c', 'a'}));

    auto shuffled = [](std::uint64_t seed) {
        // A new list and a new generator per call, so the seed alone decides the order.
        std::vector<int> order{1, 2, 3, 4, 5, 6, 7, 8};
        engine::Random random(seed);
        ProjectUtils::Shuffle(order, random);
        return order;
    };
    EXPECT_EQ(shuffled(7), shuffled(7));
    EXPECT_NE(shuffled(7), shuffled(8));
    std::vector<int> one{1};
    struct Never {
        int Range(int, int) {
            ADD_FAILURE() << "a list of one item draws nothing";
            return 0;
        }
    } never;
    ProjectUtils::Shuffle(one, never);
}

TEST(Util, TheCurrentDateIsLocalMidnightAndMovesOnceADay) {
    auto start = engine::DateTime::FromCalendar(2026, 3, 5, 0, 30)->ToTicks();
    // The wall time is given in UTC and the zone is two hours ahead, so the test starts at 02:30
    // local.
    auto clock = std::make_unique<engine::ManualClock>(start, 2 * 3600 * engine::TicksPerSecond);
    // Install takes ownership of the clock, so this plain pointer is kept to move it afterwards.
    auto* manual = clock.get();
    engine::Clock::Install(std::move(clock));
    std::int64_t today = Util::GetCurrentDate();
    EXPECT_EQ(today % engine::TicksPerDay, 0);
    EXPECT_EQ(today, engine::DateTime::FromCalendar(2026, 3, 5)->ToTicks());
    manual->ShiftWall(20 * 3600); // 22:30 local: still the same day
    EXPECT_EQ(Util::GetCurrentDate(), today);
    // Now 00:30 on the 6th locally but still 22:30 on the 5th in UTC, so a date taken from UTC
    // would fail here.
    manual->ShiftWall(2 * 3600);
    // One day in ticks of 100 nanoseconds: 86,400 seconds times 10,000,000.
    EXPECT_EQ(Util::GetCurrentDate(), today + 864000000000);
}

TEST(EventManager, ListenersAreCalledUntilRemoved) {
    auto& object = engine::GameObject::Create("Events");
    auto& events = object.AddComponent<Grimhollow::EventManager>();
    auto id = static_cast<Grimhollow::EventID>(1);
    int first = 0;
    int second = 0;
    int token = events.AddListener(id, [&] { ++first; });
    events.AddListener(id, [&] { ++second; });
    events.DispatcherListener(id);
    // The token picks out one listener of this event; the other stays and hears the second
    // dispatch.
    events.RemoveListener(id, token);
    events.DispatcherListener(id);
    events.DispatcherListener(static_cast<Grimhollow::EventID>(2)); // no entry: nothing
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(Grimhollow::EventManager::Instance(), &events);
}

TEST(Immortal, OneObjectPerKeySurvivesLoadsAndAFreedKeyIsTakenAgain) {
    auto& world = engine::World::Get();
    auto make = [](const char* name) -> engine::GameObject& {
        auto& object = engine::GameObject::Create(name);
        object.AddComponent<Immortal>().key = "Music";
        return object;
    };
    world.RegisterScene(1, "Menu", [&] { make("Music A"); });
    world.RegisterScene(2, "Battle", [&] { make("Music B"); });
    world.LoadScene(1, engine::LoadMode::Single);
    world.LoadScene(2, engine::LoadMode::Single);
    // The condition never holds, so this steps exactly two frames.
    RunFramesUntil([] { return false; }, 2);
    auto names = [&] {
        std::vector<std::string> found;
        for (auto& immortal : world.FindObjectsOfType<Immortal>(true)) {
            found.push_back(immortal->gameObject().name);
        }
        return found;
    };
    // Music A outlived the load of the second scene, and Music B gave way because the key was
    // taken.
    EXPECT_EQ(names(), std::vector<std::string>{"Music A"});
    // Destroying the holder frees the key, but a frame has to run before the next load so that the
    // removal has happened.
    engine::GameObject::Destroy(Immortal::registeredImmortals().at("Music")->gameObject());
    RunFramesUntil([] { return false; }, 1);
    world.LoadScene(2, engine::LoadMode::Single);
    RunFramesUntil([] { return false; }, 2);
    EXPECT_EQ(names(), std::vector<std::string>{"Music B"});
}
