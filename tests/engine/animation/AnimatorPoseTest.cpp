/*
 * Checks what the animator writes to transforms: root motion on the object, clip rotations on the
 * bones, and the joint matrices derived from them. The tests share the fixture's rig, controller
 * and hand-driven clock, so a pose changes only when Step runs or a test sets a transform itself.
 * The usual order is to set parameters, Play a state, Step a known time and compare the bones with
 * the value the clip has at that moment.
 */
#include "AnimatorFixture.h"

#include "engine/animation/SkinPose.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// A turn by a about X has x = sin(a/2) and w = cos(a/2), so atan2 gives half the angle, sign
// included. With x = w = 0.7071 the result is 2 · π/4 = π/2. It holds only for rotations purely
// about X, as the rig's hand clips are.
float AngleAboutX(glm::quat rotation) {
    return 2 * std::atan2(rotation.x, rotation.w);
}

} // namespace

TEST_F(AnimatorTest, RootMotionMovesTheObjectAndKeepsTheRootBoneInPlace) {
    struct Case {
        const char* label;
        int frames;
        double seconds;
        float metres;
    };
    // Walk covers 1 m per one-second loop, so metres equals frames times seconds. In the last case
    // the clip ends at phase 0.5, and comparing just the first and last poses would give 0.5 m;
    // the two whole loops have to be added to reach 2.5 m.
    const Case cases[] = {
        {"a second of short frames", 60, 1.0 / 60, 1.0f},
        {"frames across the loop's end", 6, 0.25, 1.5f},
        {"one frame of two and a half loops", 1, 2.5, 2.5f},
    };
    animator->rootMotion = true;
    animator->applyRootMotion = true;
    for (const auto& c : cases) {
        // Turned a quarter right, so the clip's forward walk goes along world +X.
        zombie->transform().SetPositionAndRotation({0, 0, 0},
                                                   glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
        // Playing Walk again puts the clip back at its start, so no case inherits the phase of the
        // one before it.
        PlayMoving("Walk");
        Step(c.frames, c.seconds);
        glm::vec3 at = zombie->transform().Position();
        EXPECT_NEAR(at.x, c.metres, 1e-3) << c.label;
        EXPECT_NEAR(at.z, 0, 1e-3) << c.label;
        // The movement handed to the object must be taken out of the bone, or the skin would
        // travel twice as far as the clip says.
        EXPECT_NEAR(glm::length(Bone("Root").LocalPosition()), 0, 1e-5) << c.label;
    }
}

TEST_F(AnimatorTest, AMoveHandlerReceivesTheRootMotionInsteadOfTheObject) {
    animator->rootMotion = true;
    animator->applyRootMotion = true;
    glm::vec3 total(0);
    // The handler adds up the per-frame deltas: 30 frames of 1/60 s are half a loop, hence 0.5 m
    // along Z. The object itself must stay exactly at the origin, since the handler now decides
    // what to do with the motion.
    animator->SetMoveHandler(*events, [&] { total += animator->DeltaPosition(); });
    PlayMoving("Walk");
    Step(30, 1.0 / 60);
    EXPECT_NEAR(total.z, 0.5f, 1e-3);
    EXPECT_EQ(zombie->transform().Position(), glm::vec3(0));

    // Without root motion the root bone walks in the pose and nothing is offered.
    animator->rootMotion = false;
    // Cleared because it still holds the 0.5 m from above. The clip plays on from 0.5 s to 0.6 s,
    // which puts the root bone near z = 0.6.
    total = glm::vec3(0);
    Step(6, 1.0 / 60);
    EXPECT_EQ(total, glm::vec3(0));
    EXPECT_GT(Bone("Root").LocalPosition().z, 0.5f);
}

TEST_F(AnimatorTest, BonesFollowTheClipUntilTheAnimatorIsDisabled) {
    animator->Play("Attack");
    // Half way through the one-second quarter turn the hand stands at an eighth, π/4.
    Step(1, 0.5);
    engine::Transform& hand = Bone("Root/Hand");
    EXPECT_NEAR(AngleAboutX(hand.LocalRotation()), glm::quarter_pi<float>(), 1e-4);
    EXPECT_EQ(hand.LocalPosition(), glm::vec3(0, 1, 0)) << "unanimated properties keep the rest pose";

    // A disabled animator leaves the bones to others (a rag doll), and restarts when enabled again.
    animator->SetEnabled(false);
    // No clip of the rig reaches -1 radian, so finding it again after two steps proves that the
    // animator wrote nothing.
    hand.SetLocalRotation(glm::angleAxis(-1.0f, glm::vec3(1, 0, 0)));
    Step(2, 0.25);
    EXPECT_NEAR(AngleAboutX(hand.LocalRotation()), -1.0f, 1e-5);
    animator->SetEnabled(true);
    // The restart shows at once, before a frame has run; the step after it lets Idle overwrite the
    // -1 radian with its own zero.
    EXPECT_TRUE(animator->IsInState("Idle"));
    Step(1, 0.1);
    EXPECT_NEAR(AngleAboutX(hand.LocalRotation()), 0, 1e-5);
}

TEST_F(AnimatorTest, SkinPoseGivesJointMatricesThatFollowTheBoneObjects) {
    auto& skin = zombie->AddComponent<engine::SkinPose>();
    skin.SetSkeleton(engine::Skeleton::Load("models/rig.glb"));
    // Away from the origin, so that matrices given in world space rather than relative to the
    // object would fail the comparison.
    zombie->transform().SetPosition({5, 0, 0});
    engine::Transform& hand = Bone("Root/Hand");
    auto expected = [&] {
        return zombie->transform().WorldToLocal() * hand.LocalToWorld(); // identity inverse binds
    };
    ASSERT_EQ(skin.JointMatrices().size(), 2u);
    // Index 1 is the hand, the second entry of the rig's joint list.
    EXPECT_EQ(skin.JointMatrices()[1], expected());

    animator->Play("Attack");
    Step(1, 0.5);
    EXPECT_EQ(skin.JointMatrices()[1], expected());
    animator->SetEnabled(false);
    // Moved by hand while the animator is off: the matrices have to come from the bone objects and
    // not from the animator's last pose. Column 3 holds the translation, so its y must read 2.
    hand.SetLocalPosition({0, 2, 0});
    EXPECT_EQ(skin.JointMatrices()[1], expected());
    EXPECT_NEAR(skin.JointMatrices()[1][3].y, 2, 1e-5);
}

TEST_F(AnimatorTest, ABlendStateMixesItsMotionsByTheParameterAndTakesEventsFromTheHeavierOne) {
    folder.Write("animators/blend.json", R"({"model": "models/rig.glb",
        "parameters": [{"name": "MovingSpeed", "type": "float"}],
        "states": [{"name": "Move", "blend": "MovingSpeed", "loop": false,
                    "motions": [{"clip": "Attack", "at": 2}, {"clip": "Idle", "at": 0}]}]})");
    struct Case {
        float speed;
        float angle; ///< of the hand about +X half way through, radians
        std::vector<std::string> events;
    };
    const float quarter = glm::quarter_pi<float>();
    // The weight of Attack is speed / 2, clamped to 0..1: speed 1.5 gives 0.75 and three quarters
    // of the angle, while -1 and 5 act as 0 and 2. At speed 1 the weights tie and Attack's event
    // is not sent.
    const Case cases[] = {
        {-1, 0, {}},
        {0, 0, {}},
        {1, quarter / 2, {}},
        {1.5f, quarter * 3 / 4, {"CauseDamage0"}},
        {2, quarter, {"CauseDamage0"}},
        {5, quarter, {"CauseDamage0"}},
    };
    animator->SetController("animators/blend.json");
    for (const auto& c : cases) {
        animator->SetFloat("MovingSpeed", c.speed);
        // The state does not loop, so it must be started anew for each speed; the half-second step
        // then passes Attack's event at 0.4 s.
        animator->Play("Move");
        events->lines.clear();
        Step(1, 0.5);
        // The tolerance leaves room for a normalised linear mix of the quaternions, which at speed
        // 1.5 gives 0.591 where the exact share is 0.589.
        EXPECT_NEAR(AngleAboutX(Bone("Root/Hand").LocalRotation()), c.angle, 5e-3) << c.speed;
        EXPECT_EQ(events->lines, c.events) << c.speed;
    }
}
