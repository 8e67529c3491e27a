#include "WeaponFixture.h"

namespace Grimhollow {

// The window is 1200 pixels wide: 200 pixels are an inch, 60 degrees at full sensitivity.
TEST_F(WeaponTest, DraggingTurnsTheViewByInchesWithinTheLimits) {
    struct Case {
        const char* label;
        float startYaw;
        float dragX;
        int sensitivity;
        float yaw;
    };
    const Case cases[] = {
        {"half an inch right", 0, 100, 10, 30},
        {"half sensitivity", 0, 100, 5, 15},
        {"none", 0, 100, 0, 0},
        {"a long drag stops at the limit", 0, 1000, 10, 60},
        {"from 350 degrees, which is -10", 350, 100, 10, 20},
        {"from the right limit, a small drag left", 60, -20, 10, 54},
        {"from the left limit, a small drag right", -60, 20, 10, -54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        SetProfile(UserData::TouchSensitivity(), c.sensitivity);
        BuildPlayer();
        look->transform().SetLocalEulerAngles({0, c.startYaw, 0});
        Step(0.02);
        look->StartDrag({600, 300});
        look->UpdateDrag({600 + c.dragX, 300});
        glm::vec3 forward = look->desiredRotation * glm::vec3(0, 0, 1);
        float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        EXPECT_NEAR(yaw, c.yaw, 0.01f);
    }
}

// Letting go short of the target leaves the view where it is, and a still view is not turning fast.
TEST_F(WeaponTest, ReleasingMidTurnStopsTheViewAndItsTarget) {
    BuildPlayer();
    Step(0.02);
    engine::Input::Get().InjectPointerDown(0, 600, 300);
    look->StartDrag({600, 300});
    look->UpdateDrag({800, 300}); // 60 degrees to the right
    Step(0.02);
    ASSERT_TRUE(look->IsFastRotating());
    glm::quat before = look->transform().LocalRotation();
    engine::Input::Get().InjectPointerUp(0, 800, 300);
    Step(0.02);
    Step(0.5);
    EXPECT_FALSE(look->IsFastRotating());
    float turned = glm::degrees(glm::angle(look->transform().LocalRotation()));
    EXPECT_GT(turned, 0.5f);
    EXPECT_LT(turned, 30);
    EXPECT_NEAR(glm::angle(look->transform().LocalRotation()), glm::angle(before), glm::radians(15.0f));
}

TEST(SimplifyAngle, SnapsWholeTurnsToTheLimitTheyPassed) {
    struct Case {
        float angle, expected;
    };
    for (Case c : {Case{30, 30}, Case{400, 60}, Case{-400, -60}, Case{90, 60}, Case{-90, -60}}) {
        EXPECT_FLOAT_EQ(TouchLook::SimplifyAngle(c.angle, -60, 60), c.expected) << c.angle;
    }
}

// 90 % accuracy at rest, 40 % at worst, 20 % recoil, 50 % recovery: four pellets of one shot leave at
// 0.3, 0.9, 1.5 and 2.1 degrees and half a second without shooting brings the spread back to 1.35.
TEST_F(WeaponTest, EachRayWidensTheSpreadAndStillFramesNarrowIt) {
    BuildPlayer();
    GunSpec& spec = *rack->guns[0]->spec;
    spec.defaultAccuracy = 90;
    spec.minAccuracy = 40;
    spec.recoilPercent = 20;
    spec.counterRecoilPercent = 50;
    AccuracyModifier& accuracy = *rack->guns[0]->shooting->accuracy;
    Step(0.02);
    ASSERT_FLOAT_EQ(accuracy.CurrentSpreadAngle(), 0.3f);
    const engine::Transform& sight = camera->transform();
    for (float expected : {0.3f, 0.9f, 1.5f, 2.1f}) {
        float spread = accuracy.CurrentSpreadAngle();
        EXPECT_NEAR(spread, expected, 1e-5f);
        for (int draw = 0; draw < 20; ++draw) {
            engine::Ray ray = AccuracyModifier::AdjustAimingRay(sight, spread);
            EXPECT_LE(glm::degrees(std::acos(std::min(glm::dot(ray.direction, sight.Forward()), 1.0f))),
                      spread + 1e-3f);
        }
        accuracy.FireSingleShot(sight);
    }
    EXPECT_NEAR(accuracy.CurrentSpreadAngle(), 2.1f, 1e-5f);
    Step(0.5);
    EXPECT_NEAR(accuracy.CurrentSpreadAngle(), 1.35f, 1e-4f);
}

} // namespace Grimhollow

namespace Grimhollow {

// A shake of 0.2 recovering 1 a second lasts 0.2 seconds of game time and stands still while the game
// is paused; the camera is back at rest when it is over.
TEST_F(WeaponTest, ACameraShakeDecaysInGameTime) {
    BuildPlayer();
    auto& shaker = camera->gameObject().AddComponent<CameraShaker>();
    Step(0.02);
    shaker.DoCameraShake(0.2f);
    engine::Time::SetScale(0);
    Step(0.5);
    EXPECT_FLOAT_EQ(shaker.currentShakeAmount, 0.2f);
    engine::Time::SetScale(1);
    Step(0.1);
    EXPECT_NEAR(shaker.currentShakeAmount, 0.1f, 0.03f);
    EXPECT_GT(glm::length(camera->transform().LocalPosition()), 0);
    Step(0.15);
    EXPECT_EQ(shaker.currentShakeAmount, 0);
    Step(0.05);
    EXPECT_EQ(camera->transform().LocalPosition(), glm::vec3(0));
}

} // namespace Grimhollow
