/*
 * Checks that animation events fire in order, once for each pass over their time, whatever the
 * frame lengths, and that a controller swap inside a handler ends the frame's remaining events.
 * The fixture's event log collects each event as a line, and the tests compare that log after
 * stepping chosen frame times.
 */
#include "AnimatorFixture.h"

using engine::Animator;

TEST_F(AnimatorTest, ClipEventsFireOncePerPassCrossedHoweverLongTheFrame) {
    struct Case {
        const char* label;
        const char* state;
        std::vector<double> frames;
        float scale;
        Animator::UpdateMode mode;
        std::vector<std::string> expected;
    };
    const auto normal = Animator::UpdateMode::Normal;
    // The looping clip lasts one second, with A early and B past its middle. A single 2.5 second
    // frame therefore gives A and B twice, then A alone for the last half.
    const Case cases[] = {
        {"short frames", "Walk", std::vector<double>(60, 1.0 / 60), 1, normal, {"A1", "B2"}},
        {"uneven frames", "Walk", {0.1, 0.3, 0.3}, 1, normal, {"A1", "B2"}},
        {"one frame of two and a half loops", "Walk", {2.5}, 1, normal, {"A1", "B2", "A1", "B2", "A1"}},
        {"a long frame past the end of a clip that does not loop", "Once", {5}, 1, normal, {"A1", "B2"}},
        {"paused game time", "Walk", {0.7}, 0, normal, {}},
        {"paused game time, unscaled animator",
         "Walk",
         {0.7},
         0,
         Animator::UpdateMode::UnscaledTime,
         {"A1", "B2"}},
    };
    for (const auto& c : cases) {
        engine::Time::SetScale(c.scale);
        animator->updateMode = c.mode;
        PlayMoving(c.state);
        Step(1, 0); // the new scale takes effect
        // Cleared after the zero-length step, so only the frames of this case are compared.
        events->lines.clear();
        for (double frame : c.frames) {
            Step(1, frame);
        }
        EXPECT_EQ(events->lines, c.expected) << c.label;
    }
}

TEST_F(AnimatorTest, AControllerSwapInsideAnEventHandlerDropsTheRestOfTheFrame) {
    folder.Write("animators/other.json",
                 R"({"model": "models/rig.glb", "states": [{"name": "Other", "clip": "Walk"}]})");
    events->onEvent = [this](const std::string& name) {
        if (name == "A") {
            animator->SetController("animators/other.json");
        }
    };
    PlayMoving("Walk");
    // Without the swap this frame would fire five events. The first A replaces the controller, so
    // the other four must not arrive.
    Step(1, 2.5);
    EXPECT_EQ(events->lines, std::vector<std::string>{"A1"});
    EXPECT_TRUE(animator->IsInState("Other"));

    // The new controller plays on normally from the next frame: its Walk fires A again, swapping
    // to the same controller again, from inside its own update.
    Step(1, 0.3);
    EXPECT_EQ(events->lines, (std::vector<std::string>{"A1", "A1"}));
    EXPECT_TRUE(animator->IsInState("Other"));
    EXPECT_EQ(entered.back(), "Other");
}
