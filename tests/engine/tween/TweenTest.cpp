/*
 * Drives tweens and sequences in fixed steps of 0.1 s and compares values, callback order and the
 * number of active tweens with results worked out by hand. A test that needs time makes its
 * FrameDriver first, builds tweens that write to local variables or to a scene object, then steps
 * frames and looks. Steps of 0.1 do not add up exactly in floating point, so comparisons allow a
 * small error and several tests step past the end before they look. The ease curves are checked
 * directly, without frames.
 */
#include "../reactive/FrameDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {
struct Panel : Component {
    float alpha = 0;
};
} // namespace

TEST(Tween, StartsNextFrameRunsItsCallbacksAndEndsExactly) {
    FrameDriver frames;
    float value = 2;
    std::vector<std::string> events;
    Tween::To(&value, 4.0f, 0.4f)
        .OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { events.push_back(std::to_string(static_cast<int>(value * 10 + 0.5f))); })
        .OnComplete([&] { events.push_back("done"); });
    value = 3; // read when the tween starts, not when it is made
    frames.Steps(4, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "33", "35", "38", "40", "done"}));
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, CancelByHandleTargetOrGroupNeverCompletes) {
    FrameDriver frames;
    GameObject& object = GameObject::Create("hud");
    Panel& panel = object.AddComponent<Panel>();
    float handleValue = 0, targetValue = 0, uiValue = 0, gameplayTimer = 0;
    int completions = 0;
    // Shared by all four tweens, so a final count of 1 shows that the three cancelled ones never
    // called it.
    auto count = [&] { ++completions; };
    Tween byHandle = Tween::To(&handleValue, 1.0f, 1).OnComplete(count);
    Tween::To(&targetValue, 1.0f, 1).WithTarget(panel).OnComplete(count);
    Tween::To(&uiValue, 1.0f, 1).InGroup(TweenGroup::Interface).OnComplete(count);
    Tween gameplay = Tween::To(&gameplayTimer, 1.0f, 1).OnComplete(count);
    frames.Steps(5, 0.1);

    byHandle.Cancel();
    // The result is the number of tweens cancelled. The other three tweens were given no target,
    // so just one matches.
    EXPECT_EQ(Tweens::CancelTarget(panel), 1);
    EXPECT_EQ(Tweens::CancelGroup(TweenGroup::Interface), 1); // the gameplay timer is not in it
    frames.Steps(10, 0.1);
    // Cancelling leaves a value where it stood: five frames of 0.1 s into a 1 s tween is 0.5, and
    // the ten frames since have not moved it.
    EXPECT_FLOAT_EQ(handleValue, 0.5f);
    EXPECT_FLOAT_EQ(targetValue, 0.5f);
    EXPECT_FLOAT_EQ(uiValue, 0.5f);
    EXPECT_FLOAT_EQ(gameplayTimer, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(byHandle.IsActive());
    EXPECT_FALSE(gameplay.IsActive());
}

TEST(Tween, YoyoAndRestartLoops) {
    FrameDriver frames;
    float yoyo = 0, restart = 0, endless = 0;
    bool yoyoDone = false;
    // A loop is one pass in one direction, so two yoyo loops are one trip up and one back, 1 s in
    // all.
    Tween::To(&yoyo, 1.0f, 0.5f).WithLoops(2, LoopMode::Yoyo).OnComplete([&] { yoyoDone = true; });
    Tween::To(&restart, 1.0f, 0.5f).WithLoops(3, LoopMode::Restart);
    Tween pulse = Tween::To(&endless, 1.0f, 0.5f).WithLoops(-1, LoopMode::Yoyo);
    std::vector<float> path;
    for (int i = 0; i < 10; ++i) {
        frames.Step(0.1);
        path.push_back(yoyo);
        if (i == 8) {
            EXPECT_NEAR(restart, 0.8f, 1e-4); // 0.4 s into its second cycle
        }
    }
    const std::vector<float> expected = {0.2f, 0.4f, 0.6f, 0.8f, 1, 0.8f, 0.6f, 0.4f, 0.2f, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(path[i], expected[i], 1e-4) << i;
    }
    EXPECT_TRUE(yoyoDone); // back where it began
    frames.Steps(20, 0.1);
    // Three loops of 0.5 s ended at 1.5 s, and 3 s have passed by now. A restarting tween rests at
    // its end value, while the two-loop yoyo rests at its start.
    EXPECT_FLOAT_EQ(restart, 1);
    EXPECT_TRUE(pulse.IsActive()); // endless until cancelled
    pulse.Complete();              // ends at the end of the cycle it is in
    EXPECT_FALSE(pulse.IsActive());
    // After 30 frames, 3 s, the pulse stands at the border between two half-second passes, and
    // rounding may put it on either side. Which end it stops at depends on that, so both are
    // accepted.
    EXPECT_TRUE(endless == 0 || endless == 1);
}

TEST(Tween, ClocksPauseAndInactiveObjectsKeepTweening) {
    FrameDriver frames;
    GameObject& object = GameObject::Create("menu");
    Panel& panel = object.AddComponent<Panel>();
    object.SetActive(false);
    float game = 0;
    // Runs on real time, so the time scale of 0 set below does not hold it, and the object being
    // inactive does not either.
    Tween::To(&panel.alpha, 1.0f, 0.5f).WithClock(TimeBase::Real).WithTarget(panel);
    Tween::To(&game, 1.0f, 0.5f);
    Time::SetScale(0);
    // 0.7 s of real time is enough to finish a 0.5 s tween with room for rounding, while the game
    // clock has not moved at all.
    frames.Steps(7, 0.1);
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    EXPECT_FLOAT_EQ(game, 0);
    Time::SetScale(1);
    // The paused tween was kept, not dropped: it needs its full 0.5 s of game time from here.
    frames.Steps(6, 0.1);
    EXPECT_FLOAT_EQ(game, 1);
}

TEST(Tween, CompleteJumpsToTheEndAndDeadTargetsEndSilently) {
    Log::SetEchoToStderr(false);
    FrameDriver frames;
    GameObject& object = GameObject::Create("coin");
    Transform& transform = object.transform();
    int completions = 0;
    Tween grow =
        TransformTweens::Scale(transform, 3.0f, 1).WithDelay(0.5f).OnComplete([&] { ++completions; });
    frames.Step(0.1);
    grow.Complete(); // still inside its delay: it starts and ends at once
    // Checked without another frame in between, since Complete() itself writes the end value and
    // calls OnComplete.
    EXPECT_EQ(transform.LocalScale(), glm::vec3(3));
    EXPECT_EQ(completions, 1);

    TransformTweens::LocalMove(transform, {0, 5, 0}, 1).OnComplete([&] { ++completions; });
    frames.Steps(3, 0.1);
    // The move is 0.3 s into its 1 s when its object goes away. The twenty frames after this are
    // twice what it would have needed, so an OnComplete would have shown up in the count.
    GameObject::Destroy(object);
    frames.Steps(20, 0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST(Tween, ThrowingCallbackIsLoggedAndTheOthersGoOn) {
    Log::SetEchoToStderr(false);
    FrameDriver frames;
    float broken = 0, healthy = 0;
    Tween::To(&broken, 1.0f, 0.3f).OnUpdate([] { throw std::runtime_error("bad label"); });
    Tween::To(&healthy, 1.0f, 0.3f);
    frames.Steps(4, 0.1);
    EXPECT_FLOAT_EQ(broken, 1); // a callback's failure does not stop its tween
    EXPECT_FLOAT_EQ(healthy, 1);
    // The callback threw in each of the four frames, and each throw was logged once.
    EXPECT_EQ(Log::ExceptionCount(), 4);

    // A setter that throws ends its own tween after one report.
    Tween::To([] { return 0.0f; }, [](const float&) { throw std::runtime_error("gone"); }, 1.0f, 0.3f);
    frames.Steps(4, 0.1);
    // Four more frames add a single report, where the throwing callback above added four, so the
    // setter was not called again after its first failure.
    EXPECT_EQ(Log::ExceptionCount(), 5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Sequence, LaysOutAppendJoinInsertIntervalsAndCallbacks) {
    FrameDriver frames;
    float scale = 1, alpha = 1, height = 0;
    std::vector<std::string> events;
    // Makes a callback that logs the given name. It keeps a reference to events, which must
    // therefore outlive the sequence.
    auto mark = [&](const char* name) { return [&events, name] { events.push_back(name); }; };
    Sequence sequence = Sequence::Create();
    // Append starts where the sequence ends so far, Join starts together with the last appended
    // tween, and Insert takes a time from the start. That puts growing at 0 to 0.2, shrinking and
    // alpha at 0.2 to 0.4, the pause at 0.4 to 0.6 with its callback at 0.6, and height at 0.1 to
    // 0.3.
    sequence.Append(Tween::To(&scale, 3.0f, 0.2f))
        .Append(Tween::To(&scale, 1.0f, 0.2f).OnComplete(mark("shrunk"))) // starts from 3, not from 1
        .Join(Tween::To(&alpha, 0.0f, 0.2f))
        .AppendInterval(0.2f)
        .AppendCallback(mark("after pause"))
        .Insert(0.1f, Tween::To(&height, 10.0f, 0.2f))
        .InsertCallback(0, mark("begin"));
    sequence.OnComplete(mark("sequence done"));
    // The inserted height tween ends at 0.3, inside the rest, so it adds nothing to the length.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.6f);

    frames.Step(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    frames.Step(0.1); // 0.2
    EXPECT_NEAR(scale, 3, 1e-4);
    // Inserted at 0.1, so at 0.2 it is halfway through its 0.2 s: 5 of 10.
    EXPECT_NEAR(height, 5, 1e-4);
    frames.Step(0.1); // 0.3
    EXPECT_NEAR(scale, 2, 1e-4);
    EXPECT_NEAR(alpha, 0.5f, 1e-4);
    EXPECT_NEAR(height, 10, 1e-4);
    frames.Step(0.1); // 0.4
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "shrunk"}));
    frames.Steps(3, 0.1); // 0.7: past the end, whatever the rounding of 0.6
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "shrunk", "after pause", "sequence done"}));
    EXPECT_NEAR(scale, 1, 1e-4);
    EXPECT_NEAR(alpha, 0, 1e-4);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Sequence, CancelStopsMembersAndYoyoPlaysThemBack) {
    FrameDriver frames;
    float x = 0, y = 0;
    bool memberDone = false;
    Sequence stopped = Sequence::Create();
    stopped.Append(Tween::To(&x, 1.0f, 0.4f).OnComplete([&] { memberDone = true; }))
        .InGroup(TweenGroup::Interface);
    Sequence pulse = Sequence::Create();
    pulse.Append(Tween::To(&y, 1.0f, 0.2f)).AppendInterval(0.1f);
    pulse.WithLoops(-1, LoopMode::Yoyo);
    frames.Steps(2, 0.1); // x at 0.2 s of 0.4
    // The sequence and its member count as one, and the pulse was put in no group.
    EXPECT_EQ(Tweens::CancelGroup(TweenGroup::Interface), 1);
    frames.Steps(2, 0.1); // the pulse, 0.3 s long: 0.1 s into its way back, still in the pause
    EXPECT_NEAR(x, 0.5f, 1e-4);
    EXPECT_FALSE(memberDone);
    EXPECT_NEAR(y, 1, 1e-4);
    // 0.5 s: the way back spends its first 0.1 s in the pause, then takes y from 1 to 0 between
    // 0.4 and 0.6, so y is halfway down.
    frames.Step(0.1);
    EXPECT_NEAR(y, 0.5f, 1e-4);
    frames.Step(0.1); // forward again from the start
    EXPECT_NEAR(y, 0, 1e-4);
    // 0.8 s is 0.2 s into the third pass, where y has just reached the top again.
    frames.Steps(2, 0.1);
    EXPECT_NEAR(y, 1, 1e-4);
    EXPECT_TRUE(pulse.IsActive());
}

TEST(Ease, EndpointsAndKnownValues) {
    // Walks the enum by number, so it relies on the values from Linear to InOutBounce having no
    // gaps. An ease declared outside that range would not be visited.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-6) << e;
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-6) << e;
    }
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Values of the usual easing formulas. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad
    // at 0.25 is 2 * 0.25 * 0.25 = 0.125. The back and elastic eases must be able to leave the
    // range 0 to 1, so results are not clamped, but time is: Linear at 2 gives 1.
    const Case cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::OutQuint, 0.5f, 0.96875f},  {Ease::InSine, 0.5f, 0.29289f},
        {Ease::InOutExpo, 0.5f, 0.5f},     {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::InOutBack, 0.5f, 0.5f},     {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::OutElastic, 0.1f, 1.25f},   {Ease::Linear, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;
    }
}
