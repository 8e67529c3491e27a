/*
 * Checks rays, sphere casts and overlaps against box, mesh, sphere and capsule colliders. Each
 * test places its colliders, runs a physics step and then compares what the queries return: which
 * collider, at what distance, with what normal or triangle. Expected distances follow from the
 * sizes, as a box of size 1 centred at z = 3 has its near face at 2.5.
 */
#include "PhysicsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {
auto Box(glm::vec3 size, bool trigger = false) {
    // The arguments are captured by value, because the lambda runs only after this function has
    // returned.
    return [size, trigger](BoxCollider& c) {
        c.SetSize(size);
        c.SetTrigger(trigger);
    };
}
} // namespace

TEST_F(PhysicsTest, RaysSeeMasksTriggersAndSortAllHitsByDistance) {
    // The boxes are created out of distance order, so creation order cannot pass for sorting.
    // Along z, Near spans 2.5 to 3.5, Zone 3.5 to 4.5, Middle 4.5 to 5.5 and Far 6.5 to 7.5.
    Make<BoxCollider>("Far", {0, 0, 7}, Box({1, 1, 1}));
    Make<BoxCollider>("Near", {0, 0, 3}, Box({1, 1, 1}));
    Make<BoxCollider>("Middle", {0, 0, 5}, Box({1, 1, 1}), 10);
    Make<BoxCollider>("Zone", {0, 0, 4}, Box({1, 1, 1}, true));
    Simulate(1);

    auto all =
        Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(all.size(), 3u);
    std::vector<std::string> names;
    for (auto& hit : all) {
        names.push_back(hit.gameObject().name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Middle", "Far"}));
    EXPECT_NEAR(all[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(all[2].point.z, 6.5f, 1e-3f);
    EXPECT_NEAR(all[0].normal.z, -1, 1e-3f);

    struct Case {
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        float maxDistance;
        const char* first; // nullptr: no hit
    };
    // Mask ~1u drops layer 0 and leaves only Middle, whose near face is at 4.5, so a limit of 3
    // finds nothing.
    for (Case c : {Case{Physics::AllLayers, QueryTriggerInteraction::Collide, 100, "Near"},
                   Case{~1u, QueryTriggerInteraction::Ignore, 100, "Middle"},
                   Case{~1u, QueryTriggerInteraction::Ignore, 3, nullptr},
                   Case{1u, QueryTriggerInteraction::Collide, 100, "Near"}}) {
        RaycastHit hit;
        // The direction has length 2 on purpose: the limit is still in metres. If it were scaled
        // by that length, a limit of 3 would reach z = 6 and hit Middle.
        bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(found, c.first != nullptr);
        if (found) {
            EXPECT_EQ(hit.gameObject().name, c.first);
        }
    }
    // From inside Near (whose faces a ray leaving it does not hit) the trigger just behind comes first.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 3.45f}, {0, 0, 10}, hit, 1u, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject().name, "Zone");

    RaycastHit cast;
    ASSERT_TRUE(
        Physics::SphereCast({0.8f, 0, 0}, 0.5f, {0, 0, 1}, cast, 100, 1u, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(cast.gameObject().name, "Near"); // a ray from x = 0.8 would miss it
    EXPECT_NEAR(cast.distance, 2.1f, 0.05f);   // touches the edge at x = 0.5: 2.5 - sqrt(0.5² - 0.3²)
}

TEST_F(PhysicsTest, MeshHitsReportTheirTriangle) {
    // A 2 x 2 m floor of four triangles at y = 0.
    std::vector<glm::vec3> vertices{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}};
    std::vector<std::uint32_t> indices{0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5};
    auto& floor =
        Make<MeshCollider>("Floor", {10, 0, 0}, [&](MeshCollider& m) { m.SetMesh(vertices, indices); });
    // Index 9 is out of range for 6 vertices, so the call is refused. The hits below show that the
    // earlier mesh stays in use.
    EXPECT_FALSE(floor.SetMesh(vertices, std::vector<std::uint32_t>{0, 1, 9}));
    Simulate(1);
    struct Case {
        glm::vec3 above;
        int triangle;
    };
    for (Case c : {Case{{0.2f, 0, 0.2f}, 0}, Case{{0.8f, 0, 0.8f}, 1}, Case{{1.2f, 0, 0.2f}, 2},
                   Case{{1.8f, 0, 0.8f}, 3}}) {
        RaycastHit hit;
        // The vertices are local to an object at x = 10, so the rays are shifted by the same
        // amount.
        glm::vec3 from = glm::vec3(10, 5, 0) + c.above;
        ASSERT_TRUE(Physics::Raycast(from, {0, -1, 0}, hit));
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        EXPECT_NEAR(hit.distance, 5, 1e-3f);
        // Only the size of the normal's y is checked, so the winding of the triangles does not
        // matter here.
        EXPECT_NEAR(std::abs(hit.normal.y), 1, 1e-3f);
    }
    RaycastHit box;
    Make<BoxCollider>("Box", {0, 0, 0}, Box({1, 1, 1}));
    Simulate(1);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, box));
    // A collider without a mesh reports -1, which cannot be taken for triangle 0.
    EXPECT_EQ(box.triangleIndex, -1);
}

// Colliders on a moving bone follow it without a body, and an overlap finds each collider once.
TEST_F(PhysicsTest, CollidersFollowTheirTransformAndOverlapFindsEachOnce) {
    auto& root = GameObject::Create("Zombie");
    auto& bone = GameObject::Create("Head", root.transform());
    bone.transform().SetLocalPosition({0, 1.7f, 0});
    auto& head = bone.AddComponent<SphereCollider>();
    head.SetRadius(0.15f);
    auto& body = root.AddComponent<CapsuleCollider>();
    body.SetHeight(1.4f);
    body.SetCenter({0, 0.9f, 0}); // 0.2 to 1.6 m, below the head
    Simulate(1);
    root.transform().SetPosition({4, 0, 0});
    // Only the root was moved, so the head has to follow through its parent; this step comes
    // before the queries.
    Simulate(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({4, 1.7f, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(&hit.gameObject(), &bone);
    // The place where the head used to be must be empty.
    EXPECT_FALSE(Physics::Raycast({0, 1.7f, -5}, {0, 0, 1}, hit));
    struct Shot {
        glm::vec3 from, direction;
        Collider* first;
        float distance;
        glm::vec3 normal;
    };
    // The distances follow from the shapes: the side lies 0.5 m from the axis, so 5 - 0.5 = 4.5.
    // The lower cap ends at 0.2, so 3 + 0.2 = 3.2, and the head's top is at 1.7 + 0.15 = 1.85.
    for (Shot s : {Shot{{4, 1.0f, -5}, {0, 0, 1}, &body, 4.5f, {0, 0, -1}},     // the capsule's side
                   Shot{{4, 0.9f, 0}, {1, 0, 0}, nullptr, 0, {0, 0, 0}},        // from inside: nothing
                   Shot{{4, -3, 0}, {0, 1, 0}, &body, 3.2f, {0, -1, 0}},        // its lower cap
                   Shot{{4, 5, 0}, {0, -1, 0}, &head, 5 - 1.85f, {0, 1, 0}}}) { // the head on top
        bool found = Physics::Raycast(s.from, s.direction, hit);
        ASSERT_EQ(found, s.first != nullptr) << s.from.y;
        if (found) {
            EXPECT_EQ(hit.collider, s.first);
            EXPECT_NEAR(hit.distance, s.distance, 1e-3f);
            // A dot product of 1 between unit vectors means that they point the same way.
            EXPECT_NEAR(glm::dot(hit.normal, s.normal), 1, 1e-3f);
        }
    }
    // The sphere reaches from 0.5 to 2.5 m and so touches both the head and the capsule.
    auto found = Physics::OverlapSphere({4, 1.5f, 0}, 1.0f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &head); // creation order
    EXPECT_EQ(found[1], &body);
    // The box lies near y = 3, well above the head's top at 1.85. The quaternion takes w first, so
    // this one is no rotation.
    EXPECT_EQ(Physics::OverlapBox({4, 3, 0}, {0.5f, 0.1f, 0.5f}, glm::quat(1, 0, 0, 0)).size(), 0u);
    // Switching the bone off takes its collider out of the next query without a physics step in
    // between, leaving only the capsule.
    bone.SetActive(false);
    EXPECT_EQ(Physics::OverlapSphere({4, 1.5f, 0}, 1.0f).size(), 1u);
}
