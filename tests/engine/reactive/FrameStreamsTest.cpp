/*
 * Checks the streams that run on the frame loop, such as ticks, timers, quiet periods and watched
 * values, and the subscriptions tied to a component's life. A FrameDriver puts the engine on a
 * manual clock, so one Step is one frame and nothing waits for real time. Its constructor already
 * plays a frame before a test can subscribe, and its destructor resets the world.
 */
#include "FrameDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Gives subscriptions a component to belong to and the watcher a value to read. The class name is
// part of an expected log line below, so renaming it breaks that check.
struct Owner : Component {
    int value = 0;
};
} // namespace

TEST(FrameStreams, EveryUpdateRunsWithDroppedHandlesUntilDisposed) {
    FrameDriver frames;
    int kept = 0, dropped = 0;
    Disposable handle = FrameStreams::EveryUpdate().Subscribe([&] { ++kept; });
    FrameStreams::EveryUpdate().Subscribe([&] { ++dropped; });
    frames.Steps(3, 0.1);
    handle.Dispose();
    frames.Steps(2, 0.1);
    EXPECT_EQ(kept, 3);
    // The dropped handle's stream runs for all 3 + 2 frames, the disposed one only for the first
    // three.
    EXPECT_EQ(dropped, 5);
}

TEST(FrameStreams, ThrottleWaitsForAQuietPeriodOnTheChosenClock) {
    FrameDriver frames;
    Subject<int> hits;
    std::vector<std::pair<int, double>> game, real;
    hits.Throttle(1.0f).Subscribe([&](int v) { game.push_back({v, Time::Now()}); });
    hits.Throttle(1.0f, TimeBase::Real).Subscribe([&](int v) { real.push_back({v, Time::RealNow()}); });

    hits.OnNext(1); // at 0
    frames.Steps(5, 0.1);
    hits.OnNext(2); // at 0.5: restarts the quiet period
    frames.Steps(9, 0.1);
    EXPECT_TRUE(game.empty()); // 1.4: not yet
    frames.Steps(2, 0.1);
    // The 2 sent at 0.5 is due at 1.5, which falls between the check at 1.4 and now, at 1.6. The 1
    // is never sent, because the newer value replaced it inside its quiet period.
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0].first, 2);
    EXPECT_NEAR(game[0].second, 1.5, 1e-4);
    EXPECT_EQ(real.size(), 1u);

    // Paused: game time stands still, real time goes on.
    Time::SetScale(0);
    hits.OnNext(3);
    // Fifteen frames are 1.5 seconds of real time, enough for the real throttle to send 3, while
    // the game throttle holds it back.
    frames.Steps(15, 0.1);
    EXPECT_EQ(game.size(), 1u);
    ASSERT_EQ(real.size(), 2u);
    EXPECT_EQ(real[1].first, 3);
}

TEST(FrameStreams, IntervalAndTimerFollowGameTime) {
    FrameDriver frames;
    std::vector<std::int64_t> ticks;
    int timer = 0;
    bool timerDone = false;
    FrameStreams::Interval(0.25f).Subscribe([&](std::int64_t n) { ticks.push_back(n); });
    FrameStreams::Timer(0.3f).Subscribe([&] { ++timer; }, {}, [&] { timerDone = true; });
    frames.Steps(10, 0.1); // one second: due at 0.25, 0.5, 0.75 and 1, seen at the first frame after
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(timer, 1);
    EXPECT_TRUE(timerDone);
    Time::SetScale(0);
    frames.Steps(10, 0.1);
    EXPECT_EQ(ticks.size(), 4u);
    Time::SetScale(1);
    // The pause counted for nothing: game time goes on from 1.0, and the next tick is due at 1.25.
    // Two frames reach 1.2, and the third passes it at 1.3.
    frames.Steps(2, 0.1);
    EXPECT_EQ(ticks.size(), 4u);
    frames.Step(0.1);
    EXPECT_EQ(ticks.size(), 5u);
}

TEST(FrameStreams, ChangeWatcherSendsFirstValueAndChangesOnly) {
    FrameDriver frames;
    Owner& owner = GameObject::Create("watched").AddComponent<Owner>();
    std::vector<int> seen;
    bool completed = false;
    // The getter reads through a reference to the component, so the stream is given the owner as
    // well and completes after it is destroyed.
    FrameStreams::ObserveEveryValueChanged(owner, [&owner] {
        return owner.value;
    }).Subscribe([&](int v) { seen.push_back(v); }, {}, [&] { completed = true; });
    frames.Step(0.1);
    owner.value = 3;
    frames.Step(0.1);
    frames.Step(0.1);
    owner.value = 4;
    frames.Step(0.1);
    // The 0 is the value found at the start; the frame in which 3 stayed the same sends nothing.
    EXPECT_EQ(seen, (std::vector<int>{0, 3, 4}));
    GameObject::Destroy(owner.gameObject());
    frames.Steps(2, 0.1);
    EXPECT_TRUE(completed);
}

TEST(FrameStreams, AddToEndsWithTheDestroyedOwnerNotTheDisabledOne) {
    Log::SetEchoToStderr(false);
    FrameDriver frames;
    Subject<int> events;
    GameObject& object = GameObject::Create("listener");
    Owner& owner = object.AddComponent<Owner>();
    int received = 0;
    events.Subscribe([&](int) { ++received; }).AddTo(owner);
    FrameStreams::EveryUpdate().Subscribe([&] { ++owner.value; }).AddTo(owner);

    std::string where;
    int listener = Log::AddListener([&](LogLevel, std::string_view line) { where = std::string(line); });
    // This handler is added after the counting one, so the value sent below is counted first and
    // then causes the one logged exception.
    events.Subscribe([](int) { throw std::runtime_error("bad handler"); }).AddTo(owner);
    object.SetActive(false);
    events.OnNext(1); // still subscribed while inactive
    EXPECT_EQ(received, 1);
    EXPECT_EQ(where, "exception: Owner.Subscribe: bad handler"); // reported with its owner's class
    EXPECT_EQ(Log::ExceptionCount(), 1);
    Log::RemoveListener(listener);
    object.SetActive(true);

    GameObject::Destroy(object);
    frames.Step(0.1); // destroyed at the end of this frame
    EXPECT_FALSE(events.HasObservers());
    events.OnNext(2);
    frames.Steps(3, 0.1); // the frame subscription would dereference a dead owner
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Log::ExceptionCount(), 1);
}

TEST(FrameStreams, WorldResetEndsFrameStreamsAndANewWorldRunsNewOnes) {
    int before = 0, after = 0;
    {
        FrameDriver frames;
        FrameStreams::EveryUpdate().Subscribe([&] { ++before; });
        frames.Steps(2, 0.1);
    }
    // The first driver's destructor has reset the world, which ended the stream whose handle was
    // dropped. The three frames played here must therefore leave its count at 2.
    FrameDriver frames;
    FrameStreams::EveryUpdate().Subscribe([&] { ++after; });
    frames.Steps(3, 0.1);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 3);
}
