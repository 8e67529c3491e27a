/*
 * Feeds input events in by hand and checks the state and event list that each frame's Update
 * leaves behind. The Inject calls only queue; Update applies the queue in order, replaces the
 * previous frame's events and raises the signals. A test therefore injects, updates and then
 * looks. Most tests own a separate Input, while the last one uses the shared instance attached to
 * the world's frame loop.
 */
#include "engine/platform/Input.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Reduces the frame's events to their types, so that a test can compare order and number in one
// expression without spelling out positions or keys.
std::vector<InputEventType> Types(const Input& input) {
    std::vector<InputEventType> types;
    for (const InputEvent& event : input.Events()) {
        types.push_back(event.type);
    }
    return types;
}

using T = InputEventType;

} // namespace

TEST(Input, InjectedPointersBecomeTheFramesPointerListAndEvents) {
    Input input;
    int raised = 0;
    input.eventRaised.Connect([&](const InputEvent&) { ++raised; });
    input.InjectPointerDown(0, 10, 20);
    input.Update();
    input.InjectPointerDown(1, 100, 200);
    input.InjectPointerMove(1, 110, 190);
    input.InjectPointerUp(0, 12, 22);
    EXPECT_EQ(input.Pointers().size(), 1u) << "nothing applies before the frame starts";

    input.Update();
    EXPECT_EQ(Types(input), (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp}));
    // The counter spans both frames: one down in the first, then a down, a move and a lift in the
    // second.
    EXPECT_EQ(raised, 4);
    ASSERT_EQ(input.Pointers().size(), 1u);
    const Pointer* second = input.FindPointer(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x, 110);
    // The start stays where the pointer was pressed, although y has moved on to 190; deltaX is 110
    // - 100.
    EXPECT_EQ(second->startY, 200);
    EXPECT_EQ(second->deltaX, 10);
    EXPECT_EQ(input.Events()[1].dy, -10) << "a move carries its own delta";
    EXPECT_EQ(input.FindPointer(0), nullptr);

    input.Update();
    EXPECT_TRUE(input.Events().empty());
    EXPECT_EQ(input.FindPointer(1)->deltaX, 0) << "deltas are per frame";
}

TEST(Input, ATapWithinOneFrameIsHeldForThatFrame) {
    // A poller (the trigger, a held key) must see every press down at least once.
    Input input;
    // These five events need three updates. The first applies the down and stops at the lift,
    // because that pointer was pressed in the same frame. The second applies the lift and the
    // Space press, then stops at the Space release. The third applies that release and the R
    // press.
    input.InjectPointerDown(0, 1, 1);
    input.InjectPointerUp(0, 1, 1);
    input.InjectKey("Space", true);
    input.InjectKey("Space", false);
    input.InjectKey("R", true);
    input.Update();
    EXPECT_EQ(Types(input), std::vector<T>{T::PointerDown});
    EXPECT_NE(input.FindPointer(0), nullptr);
    EXPECT_FALSE(input.IsKeyDown("Space")) << "what follows the lift keeps its order";

    input.Update();
    EXPECT_EQ(Types(input), (std::vector<T>{T::PointerUp, T::KeyDown}));
    EXPECT_TRUE(input.IsKeyDown("Space"));
    EXPECT_FALSE(input.IsKeyDown("R"));

    input.Update();
    EXPECT_EQ(Types(input), (std::vector<T>{T::KeyUp, T::KeyDown}));
    EXPECT_FALSE(input.IsKeyDown("Space"));
    EXPECT_TRUE(input.IsKeyDown("R"));
    input.Update();
    EXPECT_TRUE(input.Events().empty());
}

TEST(Input, EventsThatContradictTheStateAreDropped) {
    Input input;
    input.InjectPointerDown(0, 1, 1);
    input.InjectKey("Space", true);
    input.Update();

    input.InjectPointerDown(0, 5, 5); // second down without an up
    input.InjectPointerUp(3, 0, 0);   // never went down
    input.InjectPointerMove(4, 0, 0); // never went down
    input.InjectKey("Space", true);   // auto-repeat
    input.InjectKey("R", false);      // not held
    input.InjectFocus(true);          // already focused
    input.Update();
    EXPECT_TRUE(input.Events().empty());
    // The second down at 5, 5 must not move the pointer that is already held, so x is still that
    // of the first press.
    EXPECT_EQ(input.FindPointer(0)->x, 1);
    EXPECT_TRUE(input.IsKeyDown("Space"));
}

TEST(Input, KeysByNameIgnoringCaseAndEscMeansEscape) {
    Input input;
    input.InjectKey("Esc", true);
    input.InjectKey("r", true);
    input.InjectKey("1", true);
    input.Update();
    EXPECT_TRUE(input.IsKeyDown("Escape"));
    EXPECT_TRUE(input.WasKeyPressed("R"));
    EXPECT_TRUE(input.IsKeyDown("1"));
    EXPECT_FALSE(input.IsKeyDown("2"));

    input.InjectKey("escape", false);
    input.Update();
    EXPECT_FALSE(input.IsKeyDown("Esc"));
    // A release is looked up by the same rules as a press: it was injected as "escape", for a key
    // pressed as "Esc", and is found as "ESCAPE".
    EXPECT_TRUE(input.WasKeyReleased("ESCAPE"));
    EXPECT_FALSE(input.WasKeyPressed("R")) << "a press is reported for one frame only";
    EXPECT_TRUE(input.IsKeyDown("R"));
}

TEST(Input, LosingFocusCancelsTouchesAndReleasesKeys) {
    Input input;
    std::vector<bool> focus;
    input.focusChanged.Connect([&](bool focused) { focus.push_back(focused); });
    input.InjectPointerDown(0, 1, 1);
    input.InjectPointerDown(2, 5, 5);
    input.InjectKey("Space", true);
    input.Update();

    input.InjectFocus(false);
    input.InjectPointerUp(2, 5, 5); // the late lift of a cancelled touch means nothing
    input.Update();
    EXPECT_TRUE(input.Pointers().empty());
    EXPECT_FALSE(input.IsKeyDown("Space"));
    EXPECT_TRUE(input.WasKeyReleased("Space"));
    EXPECT_FALSE(input.HasFocus());
    // The order is part of the check: a cancel for each of the two touches, then the release of
    // Space, and the loss of focus last. No PointerUp appears for the lift queued after it.
    EXPECT_EQ(Types(input), (std::vector<T>{T::PointerCancel, T::PointerCancel, T::KeyUp, T::FocusLost}));
    EXPECT_EQ(focus, std::vector<bool>{false});

    input.InjectFocus(true);
    input.Update();
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST(Input, MouseWheelTextResizeAndQuit) {
    Input input;
    int quits = 0;
    std::pair<int, int> size;
    input.quitRequested.Connect([&] { ++quits; });
    input.resized.Connect([&](int w, int h) { size = {w, h}; });
    input.InjectMouseMove(30, 40);
    input.InjectMouseMove(35, 38);
    input.InjectWheel(1);
    input.InjectWheel(2);
    input.InjectText("ab");
    input.InjectText("ç");
    input.InjectResize(800, 600);
    input.InjectResize(0, 600); // nonsense from a driver is dropped
    input.InjectQuit();
    input.Update();
    EXPECT_EQ(input.MouseX(), 35);
    // Deltas add up over the frame, starting from a mouse at 0, 0: 30 + 5 is 35 across and 40 - 2
    // is 38 down.
    EXPECT_EQ(input.MouseDeltaX(), 35);
    EXPECT_EQ(input.MouseDeltaY(), 38);
    EXPECT_EQ(input.WheelDelta(), 3);
    EXPECT_EQ(input.Text(), "abç");
    // The resize to 0 by 600 came later in the queue, so a handler called for it would have
    // overwritten this size.
    EXPECT_EQ(size, std::make_pair(800, 600));
    EXPECT_EQ(input.WindowWidth(), 800);
    EXPECT_TRUE(input.QuitRequested());
    EXPECT_EQ(quits, 1);
}

TEST(Input, EventsPushedByAHandlerWaitForTheNextFrame) {
    Input input;
    // The handler injects while Update is still raising the down, so the queue must accept new
    // events during delivery without applying them in the same frame.
    input.eventRaised.Connect([&](const InputEvent& event) {
        if (event.type == T::PointerDown) {
            input.InjectPointerUp(event.pointerId, event.x, event.y);
        }
    });
    input.InjectPointerDown(0, 1, 1);
    input.Update();
    EXPECT_EQ(Types(input), std::vector<T>{T::PointerDown});
    input.Update();
    EXPECT_EQ(Types(input), std::vector<T>{T::PointerUp});
}

namespace {

/// Notes whether pointer 0 was down when its frame hook ran.
class PointerWatcher : public Component {
public:
    std::vector<bool> seen;

private:
    void OnUpdate() override { seen.push_back(Input::Get().FindPointer(0) != nullptr); }
};

} // namespace

TEST(Input, AttachedInputIsAppliedBeforeTheFramesHooks) {
    // The world and this Input are shared by the whole process, so both are emptied first; the end
    // of the test detaches the pump and resets the world again.
    World::Reset();
    Input::Get().Reset();
    int pumped = 0;
    // The two pumps add different amounts so that the total tells which one ran: two frames give 2
    // for the second alone, 200 for the first alone and 202 for both.
    Input::Get().Attach([&] { pumped += 100; });
    Input::Get().Attach([&] { ++pumped; }); // replaces the first
    auto& watcher = GameObject::Create("Watcher").AddComponent<PointerWatcher>();
    Input::Get().InjectPointerDown(0, 1, 1);
    World::Get().Step(1.0 / 60);
    Input::Get().InjectPointerUp(0, 1, 1);
    // Step takes the time reached, not the time passed, so the second frame is given 2/60.
    World::Get().Step(2.0 / 60);
    EXPECT_EQ(watcher.seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(pumped, 2);
    Input::Get().Detach();
    World::Reset();
}
