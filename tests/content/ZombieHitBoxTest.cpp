/*
 * Shoots one ray at each of five spots on a posed zombie and checks what it meets. The table pairs
 * two bones with the body part expected between them, and a lookup by object name turns the bones
 * into world positions. The part that is hit must also lead back to this zombie's own health.
 */
#include "ZombieSceneFixture.h"

#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/physics/Physics.h"
#include "framework/common/GameDefine.h"

#include <glm/geometric.hpp>

using namespace Grimhollow;

TEST_F(ZombieSceneTest, ShotsFromBehindMeetTheBodyPartOfTheBoneTheyAimAt) {
    using Part = Tolvane::GameDefine::EBodyPart;
    Zombie& zombie = Spawn("prefabs/zombies/normal", {0, 0, 5});
    Step(40); // into the standing pose, the hit boxes on their bones
    engine::Physics::Simulate(1.0f / 60);
    struct Case {
        const char* from;
        const char* to; ///< the shot aims at the middle of this bone pair
        Part part;
    } cases[] = {
        {"Head", "Head", Part::Head},
        {"Spine_02", "Neck", Part::Chest},
        {"Hips", "Spine_01", Part::Hip},
        {"LowerLeg_L", "Foot_L", Part::LeftLeg},
        {"UpperLeg_R", "LowerLeg_R", Part::RightLeg},
    };
    // Gives null when no object has the name; the ASSERT on both bones catches a renamed bone
    // before its position is read.
    auto find = [&](const char* name) -> engine::Transform* {
        engine::Transform* found = nullptr;
        zombie.gameObject().Visit(false, [&](const engine::GameObject& object) {
            if (object.name == name) {
                found = &object.transform();
            }
            return found == nullptr;
        });
        return found;
    };
    // The zombie faces the player at the origin; its back is towards +Z.
    glm::vec3 back = -zombie.transform().Forward();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        auto* a = find(c.from);
        auto* b = find(c.to);
        ASSERT_TRUE(a && b);
        // A pair that names one bone twice, as Head does, gives that bone's own position.
        glm::vec3 aim = (a->Position() + b->Position()) / 2.0f;
        if (c.part == Part::Head) {
            aim += glm::vec3(0, 0.08f, 0); // the skull, above the neck joint
        }
        engine::RaycastHit hit;
        // The ray starts 3 behind the aim point and is 6 long, so it ends 3 past it: with the
        // zombie at z = 5 it runs from about z = 8 to z = 2, short of the player at the origin.
        ASSERT_TRUE(engine::Physics::Raycast(aim + back * 3.0f, -back, hit, 6,
                                             1u << Tolvane::GameDefine::Layer::ZOMBIE));
        auto* part = hit.gameObject().GetComponent<ZombieBodyPart>();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->BodyPart(), c.part);
        ASSERT_NE(part->ZombieRoot(), nullptr);
        EXPECT_EQ(part->ZombieRoot()->GetComponent<ZombieHealth>(), zombie.zombieHealth.Get());
    }
}
