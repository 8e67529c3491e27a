/*
 * Checks how the animator moves between states, treats its parameters and counts clip time, and
 * how a controller text with a mistake is turned down. The state tests drive the fixture's
 * controller by setting a parameter and stepping, then compare the current state, the list of
 * entered states and the clip events. The parsing test bypasses the animator and reads its texts
 * directly, but still needs the fixture's search path to find the rig model.
 */
#include "AnimatorFixture.h"

#include "engine/animation/AnimatorController.h"

using engine::Animator;

TEST_F(AnimatorTest, TriggersExitTimesAndCrossFadesMoveBetweenStates) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    // The fixture registers its listener before it sets the controller, which is why even the
    // entry state is in the list.
    EXPECT_EQ(entered, std::vector<std::string>{"Idle"});

    animator->SetTrigger("Attack");
    // The frame that fires the trigger enters Attack at time 0. Three more quarter-second frames
    // reach 0.75, below the exit time of 0.9, and the fourth reaches 1.0 and leaves.
    Step(1, 0.25);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack")) << "a trigger is consumed by the transition it fires";
    Step(3, 0.25);
    EXPECT_TRUE(animator->IsInState("Attack")) << "three quarters is before the exit time";
    EXPECT_EQ(events->lines, std::vector<std::string>{"CauseDamage0"});
    Step(1, 0.25);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(events->lines, std::vector<std::string>{"CauseDamage0"});

    animator->SetFloat("MovingSpeed", 1);
    Step(1, 0.1);
    EXPECT_TRUE(animator->IsInState("Walk"));
    animator->SetFloat("MovingSpeed", 0);
    // This transition has a duration of 0.25 s, so the change is a fade and Walk stays the current
    // state during it. The three further steps of 0.1 s outlast the fade, and Idle becomes
    // current.
    Step(1, 0.1);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_EQ(animator->NextStateName(), "Idle");
    Step(3, 0.1);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Idle"));

    // The hash of a name has to reach the same trigger as the name itself.
    animator->SetTrigger(Animator::StringToHash("Dead"));
    Step(1, 0.1);
    EXPECT_TRUE(animator->IsInState("Dead"));
    // A state that is faded into is listed once, like one that is cut to.
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Attack", "Idle", "Walk", "Idle", "Dead"}));
}

TEST_F(AnimatorTest, UnknownParametersAndStatesChangeNothing) {
    LogCapture log;
    animator->SetFloat("Nope", 1);
    animator->SetInteger("ReloadCount", 3);
    animator->SetBool("IsActive", true);
    animator->SetTrigger("Reload");
    animator->ResetTrigger("Reload");
    EXPECT_FALSE(animator->HasParameter("Nope"));
    EXPECT_EQ(animator->GetFloat("Nope"), 0);
    EXPECT_TRUE(log.lines.empty()) << "parameters the controller lacks are ignored silently";
    // Frames run after the calls, so a wrongly stored trigger or value would have had its chance
    // to change the state.
    Step(2, 0.1);
    EXPECT_TRUE(animator->IsInState("Idle"));

    // Unlike an unknown parameter, an unknown state is logged by name, and the current state plays
    // on.
    animator->Play("Armature_HandDown_01");
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(log.Contains("Armature_HandDown_01"));
}

TEST_F(AnimatorTest, PlayStartsAtANormalisedTimePlusTheCycleOffsetAndRunsAtTheSpeedParameter) {
    PlayMoving("Walk", 0.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
    animator->SetFloat("WalkScale", 2);
    Step(1, 0.25);
    // 0.25 s at double speed is half of the one-second clip: 0.25 + 0.5 = 0.75. The next step adds
    // a whole pass and gives 1.75, not a wrapped 0.75.
    EXPECT_NEAR(animator->NormalizedTime(), 0.75f, 1e-5);
    Step(1, 0.5);
    EXPECT_NEAR(animator->NormalizedTime(), 1.75f, 1e-5) << "loop passes are counted";

    animator->SetFloat("Offset", 0.33f);
    animator->Play("Walk");
    // The offset is added to the start time when Play is called, so it can be read without a step:
    // 0 + 0.33.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.33f);
}

TEST_F(AnimatorTest, AMalformedControllerIsReportedByNameAndReason) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // The texts break at different stages: the syntax, a required part, a name that must refer to
    // something declared, a clip that must exist in the model, and the type of a field.
    const Case cases[] = {
        {"broken.json", "{\"states\": [", "not valid JSON"},
        {"nostates.json", R"({"model": "models/rig.glb"})", "no states"},
        {"condition.json",
         R"({"model": "models/rig.glb", "states": [{"name": "A", "clip": "Idle",
             "transitions": [{"to": "A", "when": ["Nope"]}]}]})",
         "no parameter named 'Nope'"},
        {"target.json",
         R"({"model": "models/rig.glb", "states": [{"name": "A", "clip": "Idle",
             "transitions": [{"to": "Nowhere", "exitTime": 1}]}]})",
         "no state named 'Nowhere'"},
        {"clip.json", R"({"model": "models/rig.glb", "states": [{"name": "A", "clip": "Fly"}]})",
         "'models/rig.glb#Fly' cannot be loaded"},
        {"nomodel.json", R"({"states": [{"name": "A", "clip": "Idle"}]})", "needs a \"model\""},
        {"type.json", R"({"model": "models/rig.glb", "states": [{"name": "A", "clip": "Idle", "loop": 3}]})",
         "'loop' has the wrong type"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a message of an earlier text from satisfying the
        // check.
        LogCapture log;
        EXPECT_EQ(engine::AnimatorController::Parse(c.text, c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.name) && log.Contains(c.reason))
            << c.name << ": " << ::testing::PrintToString(log.lines);
    }
}
