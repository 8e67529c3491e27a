#include "PhysicsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Ragdoll.h"

#include <glm/geometric.hpp>

using namespace engine;

namespace {
Rigidbody& Bone(GameObject& object, float length) {
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.08f);
    capsule.SetHeight(length);
    capsule.SetCenter({0, length / 2, 0});
    auto& body = object.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    return body;
}
} // namespace

// Hips, a thigh and a shin: kinematic while animated, then a jointed heap that falls but holds together,
// whether the Ragdoll switches it or the game turns the bodies dynamic one by one.
TEST_F(PhysicsTest, RagdollFallsJointedAndGoesBackToKinematic) {
    for (bool viaRagdoll : {true, false}) {
        World::Reset();
        auto& ground = GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({20, 1, 20});
        auto& hips = GameObject::Create("Hips");
        hips.transform().SetPosition({0, 1, 0});
        auto& thigh = GameObject::Create("Thigh", hips.transform());
        thigh.transform().SetLocalPosition({0, 0.3f, 0});
        auto& shin = GameObject::Create("Shin", thigh.transform());
        shin.transform().SetLocalPosition({0, 0.45f, 0});
        Bone(hips, 0.3f);
        Bone(thigh, 0.45f);
        Bone(shin, 0.45f);
        auto& ragdoll = hips.AddComponent<Ragdoll>();
        ragdoll.hingeBones = {"Shin"};
        ASSERT_EQ(ragdoll.Bodies().size(), 3u);

        Simulate(20);
        EXPECT_NEAR(shin.transform().Position().y, 1.75f, 1e-4f); // kinematic: stays on its bone

        if (viaRagdoll) {
            ragdoll.SetRagdollActive(true);
        } else {
            for (auto& body : ragdoll.Bodies()) {
                body->SetKinematic(false);
            }
            double now = 0; // the joints come with the next step of the frame loop
            for (int frame = 0; frame < 2; ++frame) {
                now += Time::FixedDelta();
                World::Get().Step(now);
            }
        }
        ragdoll.AddImpulseAt({2, 0, 0}, shin.transform().Position());
        Simulate(150);
        for (auto& body : ragdoll.Bodies()) {
            EXPECT_FALSE(body->IsKinematic());
            EXPECT_LT(body->transform().Position().y, 0.5f);  // fell
            EXPECT_GT(body->transform().Position().y, -0.1f); // onto the ground, not through it
        }
        // The joints hold: each bone's origin stays at the end of the bone above it.
        EXPECT_NEAR(
            glm::distance(thigh.transform().Position(), hips.transform().TransformPoint({0, 0.3f, 0})), 0,
            0.05f);
        EXPECT_NEAR(
            glm::distance(shin.transform().Position(), thigh.transform().TransformPoint({0, 0.45f, 0})), 0,
            0.05f);
        EXPECT_GT(shin.transform().Position().x, 0.2f); // the push sent the shin along +x

        ragdoll.SetRagdollActive(false);
        glm::vec3 rest = shin.transform().Position();
        Simulate(20);
        EXPECT_NEAR(glm::distance(shin.transform().Position(), rest), 0, 1e-4f);
    }
}
