/*
 * Checks the camera's arithmetic and the choice of the main camera by comparing returned values
 * with figures worked out by hand; nothing is drawn. The fixture builds a fresh world with one
 * camera before each test, and the tests set that camera's fields and transform before they ask it
 * for pixels, rays or a frustum. The world and the screen size outlive a single test, so the
 * fixture sets both anew.
 */
#include "TestMeshes.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::SetEchoToStderr(false);
        // The size is static in Camera and one test below raises it to 1920 by 1080; without this
        // line the pixel figures would depend on the order in which the tests run.
        Camera::SetScreenSize(1280, 720);
        camera = &GameObject::Create("Camera").AddComponent<Camera>();
        // Away from the origin, so a projection that left out the camera's translation would miss
        // the expected pixels.
        camera->transform().SetPosition({1, 2, 3});
    }
    void TearDown() override { World::Reset(); }

    Camera* camera = nullptr;
};

// Measures the length of the difference, so the tolerance bounds the whole vector and not each
// component. A NaN in either vector fails.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

} // namespace

TEST_F(CameraTest, ScreenPointsFollowTheLeftHandedViewWithTheOriginTopLeft) {
    struct Case {
        const char* what;
        glm::vec3 eulerDegrees;
        glm::vec3 offset; ///< from the camera, in world space
        glm::vec2 expectPixel;
    };
    // A 90° vertical field of view puts a point 10 m ahead and 10 m up at the top edge.
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 10}, {640, 360}},
        {"up is towards the top", {0, 0, 0}, {0, 10, 10}, {640, 0}},
        {"+X is to the right", {0, 0, 0}, {10 * 1280.0f / 720, 0, 10}, {1280, 360}},
        {"a right turn looks along +X", {0, 90, 0}, {10, 0, 0}, {640, 360}},
        {"and sees +Z on its left", {0, 90, 0}, {10, 0, 10 * 1280.0f / 720}, {0, 360}},
        {"pitching down looks at the ground", {90, 0, 0}, {0, -10, 0}, {640, 360}},
    };
    // At 10 m ahead the view then reaches 10 * 1280 / 720 = 17.8 m to either side, which is where
    // the cases for the left and right edges put their points.
    camera->fieldOfView = 90;
    for (const auto& c : cases) {
        camera->transform().SetEulerAngles(c.eulerDegrees);
        glm::vec3 screen = camera->WorldToScreenPoint(camera->transform().Position() + c.offset);
        EXPECT_NEAR(screen.x, c.expectPixel.x, 0.5f) << c.what;
        EXPECT_NEAR(screen.y, c.expectPixel.y, 0.5f) << c.what;
        // Depth runs along the view axis, not along the line to the point: the offset (17.8, 0,
        // 10) is 20.4 m long, yet its z is 10.
        EXPECT_NEAR(screen.z, 10, 1e-3f) << c.what << ": z is the distance ahead";
    }
}

TEST_F(CameraTest, ScreenWorldAndRaysRoundTripInEveryProjection) {
    struct Case {
        const char* what;
        bool orthographic;
        glm::vec4 rect;
        glm::vec3 euler;
    };
    const Case cases[] = {
        {"perspective, full screen", false, {0, 0, 1, 1}, {10, 30, 0}},
        {"perspective, right half", false, {0.5f, 0, 0.5f, 1}, {-20, -45, 5}},
        {"orthographic, bottom quarter", true, {0, 0.75f, 1, 0.25f}, {30, 10, 0}},
    };
    const glm::vec3 points[] = {{0, 0, 20}, {-3, 4, 9}, {6, -2, 30}};
    for (const auto& c : cases) {
        camera->orthographic = c.orthographic;
        // Position and size are shares of the screen, with y counted from the top: {0, 0.75, 1,
        // 0.25} covers pixel rows 540 to 720.
        camera->rect = c.rect;
        camera->transform().SetEulerAngles(c.euler);
        for (glm::vec3 local : points) {
            glm::vec3 world = camera->transform().TransformPoint(local);
            glm::vec3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f, c.what);
            Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            // Projecting onto the direction finds the ray's nearest point to the target, provided
            // the direction has unit length. This holds whether or not the ray starts at the
            // camera's position.
            float along = glm::dot(world - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 1e-3f, c.what);
            glm::vec3 viewport = camera->WorldToViewportPoint(world);
            ExpectNear(glm::vec3(camera->ViewportToScreenPoint(glm::vec2(viewport)), 0),
                       glm::vec3(glm::vec2(screen), 0), 1e-2f, c.what);
        }
    }
}

TEST_F(CameraTest, ViewportRectsAndTargetsSetTheAspect) {
    camera->rect = {0, 0, 0.5f, 1};
    EXPECT_NEAR(camera->Aspect(), 640.0f / 720.0f, 1e-5f);
    glm::vec3 centre = camera->WorldToScreenPoint(camera->transform().Position() + glm::vec3(0, 0, 5));
    EXPECT_NEAR(centre.x, 320, 0.5f) << "the centre of the left half";
    // The left half is now 960 pixels wide, so its centre moves to 480 without a call on the
    // camera itself.
    Camera::SetScreenSize(1920, 1080);
    EXPECT_NEAR(camera->WorldToScreenPoint(camera->transform().Position() + glm::vec3(0, 0, 5)).x, 480, 0.5f);
}

TEST_F(CameraTest, FrustumKeepsWhatTheCameraCanSee) {
    camera->transform().SetPosition({0, 0, 0});
    camera->fieldOfView = 60;
    camera->nearClip = 0.5f;
    camera->farClip = 100;
    // Taken after the position, angle and clip distances are set. Half the view's height at 10 m
    // is 10 * tan(30°) = 5.8 m, and its half width 10.3 m.
    Frustum frustum = camera->GetFrustum();
    struct Case {
        const char* what;
        glm::vec3 center;
        float half;
        bool visible;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 1, true},
        {"behind", {0, 0, -10}, 1, false},
        {"far off to the left", {-30, 0, 10}, 1, false},
        {"straddling the left edge", {-6.5f, 0, 10}, 1, true},
        {"beyond the far plane", {0, 0, 120}, 5, false},
        {"reaching back into the far plane", {0, 0, 103}, 5, true},
        {"around the camera", {0, 0, 0}, 2, true},
        {"above the top edge", {0, 20, 10}, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frustum.Intersects(Bounds::FromCenterExtents(c.center, glm::vec3(c.half))), c.visible)
            << c.what;
    }
    EXPECT_FALSE(frustum.Intersects(Bounds{})) << "an empty box is never seen";
}

TEST_F(CameraTest, RendererBoundsFollowTheTransformAndMesh) {
    auto& object = GameObject::Create("Box");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = testmesh::Box({2, 2, 2}, glm::vec4(1));
    object.transform().SetPosition({10, 0, 0});
    object.transform().SetEulerAngles({0, 45, 0});
    Bounds bounds = renderer.WorldBounds();
    ExpectNear(bounds.Center(), {10, 0, 0}, 1e-4f, "centre");
    // Each half extent of 1 becomes cos(45°) + sin(45°) = 1.414 once turned.
    EXPECT_NEAR(bounds.Extents().x, std::sqrt(2.0f), 1e-4f) << "a turned box grows its axis-aligned bounds";
    object.transform().SetPosition({0, 5, 0});
    ExpectNear(renderer.WorldBounds().Center(), {0, 5, 0}, 1e-4f, "after moving");
    renderer.mesh->positions.push_back({0, 10, 0});
    // Editing a stream in place must be followed by this call. The new vertex at height 10 on an
    // object at height 5 then gives a top of 15.
    renderer.mesh->MarkChanged();
    EXPECT_NEAR(renderer.WorldBounds().max.y, 15, 1e-4f) << "after the mesh grew";

    auto& skinned = GameObject::Create("Body").AddComponent<SkinnedMeshRenderer>();
    skinned.mesh = testmesh::Box({1, 1, 1}, glm::vec4(1));
    EXPECT_NEAR(skinned.WorldBounds().max.x, 0.5f + skinned.boundsPadding, 1e-4f) << "padded for its poses";
    // A box set by hand replaces the mesh's and gets no padding: 1 + 1 = 2 exactly.
    skinned.localBounds = Bounds::FromCenterExtents({0, 1, 0}, {0.5f, 1, 0.5f});
    EXPECT_NEAR(skinned.WorldBounds().max.y, 2, 1e-4f) << "a box set by the animator";
}

TEST_F(CameraTest, MainCameraIsTaggedOrTheLowestDepth) {
    auto& second = GameObject::Create("Second").AddComponent<Camera>();
    second.depth = -1;
    EXPECT_EQ(Camera::Main(), &second);
    camera->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), camera);
    // Stays disabled to the end, so once the second camera is destroyed none is left to choose.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    GameObject::Destroy(second.gameObject());
    World::Get().Step(1.0 / 60);
    EXPECT_EQ(Camera::Main(), nullptr) << "a destroyed camera leaves the list";
}
