/*
 * Checks when a routine's code runs relative to frames, the time scale and the life of the object
 * that owns it. The coroutines report through references to the test's locals, so those locals
 * have to outlive the routines. A test starts a routine on a Host, moves the fixture's manual
 * clock with Step, at 1/60 s a frame by default, and compares what was reported with the frames
 * that passed.
 */
#include "WorldFixture.h"

#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

class Host : public Component {};

Routine CountFrames(int& counter) {
    for (;;) {
        // Counts before it waits, so the total is one for the start plus one for each frame
        // stepped.
        ++counter;
        co_await NextFrame{};
    }
}

Routine WaitGameSeconds(float seconds, bool& done) {
    co_await Seconds{seconds};
    done = true;
}

Routine WaitRealSeconds(float seconds, bool& done) {
    co_await RealSeconds{seconds};
    done = true;
}

} // namespace

TEST_F(WorldTest, FirstStepRunsAtOnceThenOncePerFrame) {
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    int counter = 0;
    host.Run(CountFrames(counter));
    EXPECT_EQ(counter, 1);
    Step(3);
    EXPECT_EQ(counter, 4);
}

TEST_F(WorldTest, GameTimeStandsStillAtScaleZeroAndRealTimeRunsOn) {
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    bool gameDone = false;
    bool realDone = false;
    host.Run(WaitGameSeconds(0.5f, gameDone));
    host.Run(WaitRealSeconds(0.5f, realDone));
    Step();
    Time::SetScale(0);
    Step(60);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);
    Time::SetScale(1);
    // These 31 frames are about 0.517 s of game time by themselves, enough for the 0.5 s wait
    // whatever the frame before the pause contributed.
    Step(31);
    EXPECT_TRUE(gameDone);
}

TEST_F(WorldTest, DeactivationAndDestructionStopOwnedRoutines) {
    auto& object = GameObject::Create("Host");
    auto& host = object.AddComponent<Host>();
    int counter = 0;
    host.Run(CountFrames(counter));
    Step();
    object.SetActive(false);
    Step(3);
    EXPECT_EQ(counter, 2);
    object.SetActive(true);
    Step(3);
    EXPECT_EQ(counter, 2); // a stopped routine does not come back with its object

    host.Run(CountFrames(counter));
    GameObject::Destroy(object);
    Step(3);
    // Destruction waits for the frame's end, so the routine steps once more in that frame and then never.
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(WorldTest, ARoutineCanStopItselfAndAwaitAChild) {
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> steps;
    RoutineHandle self;
    auto child = [&]() -> Routine {
        steps.push_back("child.begin");
        co_await NextFrame{};
        steps.push_back("child.end");
    };
    auto parent = [&]() -> Routine {
        // Run returns the handle only after the first step, so this wait lets self be assigned
        // before the body passes it to Stop.
        co_await NextFrame{};
        co_await child();
        steps.push_back("parent.afterChild");
        host.Stop(self);
        steps.push_back("parent.stillRunsToItsNextWait");
        co_await NextFrame{};
        steps.push_back("never");
    };
    self = host.Run(parent());
    Step(6);
    EXPECT_EQ(steps, (std::vector<std::string>{"child.begin", "child.end", "parent.afterChild",
                                               "parent.stillRunsToItsNextWait"}));
    EXPECT_FALSE(Routines::IsRunning(self));
}

TEST_F(WorldTest, InvokeAndInvokeRepeatingUseGameTime) {
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    int once = 0;
    int repeated = 0;
    host.Invoke([&] { ++once; }, 0.1f);
    auto handle = host.InvokeRepeating([&] { ++repeated; }, 0.0f, 0.25f);
    Step(61);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5); // at 0, 0.25, 0.5, 0.75 and 1.0 s
    host.Stop(handle);
    // Without the stop, this second would add four calls, at 1.25, 1.5, 1.75 and 2.0 s.
    Step(60);
    EXPECT_EQ(repeated, 5);
}

TEST_F(WorldTest, AnExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    int counter = 0;
    auto faulty = []() -> Routine {
        // Waiting first moves the throw out of Run and into a world step, where the other routine
        // has to keep counting.
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    };
    host.Run(faulty());
    host.Run(CountFrames(counter));
    Step(3);
    EXPECT_EQ(NewExceptions(), 1);
    EXPECT_EQ(counter, 4);
}

TEST_F(WorldTest, EndOfFrameRunsAfterTheFrameAndBeforeDestruction) {
    auto& object = GameObject::Create("Host");
    auto& host = object.AddComponent<Host>();
    Ref<GameObject> ref(object);
    bool sawAlive = false;
    auto atEnd = [&]() -> Routine {
        // This line executes during Run itself, so the destroy request is already pending when
        // Step begins.
        GameObject::Destroy(object);
        co_await EndOfFrame{};
        sawAlive = static_cast<bool>(ref);
    };
    host.Run(atEnd());
    Step();
    // The destroy was queued before the end-of-frame pass, and the owner is still alive there.
    EXPECT_TRUE(sawAlive);
    EXPECT_FALSE(ref);
}
