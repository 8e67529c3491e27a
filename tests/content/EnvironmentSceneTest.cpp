/*
 * Loads one environment scene per test parameter and checks it from the player's post. One test
 * measures the scenery and follows every spawn point to its goal over the navigation mesh, another
 * casts rays from the eye to the barrels, and the last saves pictures. All three rely on the post
 * found in SetUp, after the scene has been loaded and stepped once. The picture test needs an
 * OpenGL context and is skipped without one.
 */
#include "../engine/render/OffscreenGl.h"

#include "battle/environment/PlayerPost.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/explosives/ExplosiveBarrelManager.h"
#include "battle/spawn/SpawnPointCollection.h"
#include "battle/spawn/SpawnPointControl.h"
#include "content/scenes/EnvironmentScenes.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

namespace {

using Grimhollow::PlayerPost;
using Grimhollow::SpawnPointCollection;

constexpr int Width = 1280, Height = 720;

// The parameter is the number of the scene to load; it also picks out scene 11, the one expected
// to have exits.
class EnvironmentSceneTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        content::RegisterEnvironmentScenes();
        engine::World::Get().LoadScene(GetParam(), engine::LoadMode::Additive);
        engine::World::Get().Step(1.0 / 60);
        // May be null when a scene has no post, so each test asserts it before using it.
        post = PlayerPost::Current();
    }
    void TearDown() override { engine::World::Reset(); }

    PlayerPost* post = nullptr;
};

// The place as the player sees it: budgets, the post, where zombies come from and how they get here.
TEST_P(EnvironmentSceneTest, IsPlayableFromThePost) {
    ASSERT_NE(post, nullptr);
    std::int64_t triangles = 0;
    int draws = 0;
    for (engine::MeshRenderer* renderer : engine::MeshRenderer::AllRenderers()) {
        triangles += static_cast<std::int64_t>(renderer->mesh->TriangleCount());
        // Barrels count toward the triangles but not the draws: a renderer with an ExplosiveBarrel
        // on itself or above it adds nothing here.
        draws +=
            renderer->gameObject().GetComponentInParent<Grimhollow::ExplosiveBarrel>() == nullptr ? 1 : 0;
    }
    RecordProperty("triangles", std::to_string(triangles));
    EXPECT_GT(triangles, 25000);
    EXPECT_LT(triangles, 60000);
    EXPECT_LE(draws, 4) << "the scenery draws in few calls; only the barrels draw by themselves";
    auto* road = engine::World::Get().FindObject("Road");
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(road->CompareTag("Road"));

    auto& mesh = engine::NavMesh::Get();
    ASSERT_TRUE(mesh.IsBaked());
    engine::NavMeshHit hit;
    glm::vec3 foot = post->transform().Position();
    ASSERT_TRUE(mesh.SamplePosition(foot, hit, 0.3f)) << "the post is off the navigation mesh";
    // The two ranges must contain zero, so that looking straight ahead is allowed.
    EXPECT_LE(post->yawMin, 0);
    EXPECT_GE(post->yawMax, 0);
    EXPECT_LE(post->pitchMin, 0);
    EXPECT_GE(post->pitchMax, 0);

    auto collection = engine::World::Get().FindObjectOfType<SpawnPointCollection>();
    ASSERT_TRUE(collection);
    ASSERT_GE(collection->spawnPoints.size(), 4u);
    std::set<std::string> names;
    glm::vec3 eye = foot + glm::vec3(0, PlayerPost::EyeHeight, 0);
    for (const auto& point : collection->spawnPoints) {
        const std::string& name = point->gameObject().name;
        EXPECT_TRUE(names.insert(name).second) << name << " is not unique";
        glm::vec3 at = point->Position();
        EXPECT_LE(glm::length(at - foot), 25.0f) << name;
        // Aims at a point 1 m above the spawn point, about the middle of a body. The vector has to
        // be of unit length for the arcsine below.
        glm::vec3 toward = glm::normalize(at + glm::vec3(0, 1.0f, 0) - eye);
        // Zero yaw looks along +z and grows toward +x: a direction with equal x and z gives 45
        // degrees.
        float yaw = glm::degrees(std::atan2(toward.x, toward.z));
        // The sign is turned so that looking down is positive: a unit direction with y of -0.5
        // gives a pitch of 30 degrees.
        float pitch = glm::degrees(std::asin(-toward.y));
        EXPECT_TRUE(yaw >= post->yawMin && yaw <= post->yawMax) << name << " yaw " << yaw;
        EXPECT_TRUE(pitch >= post->pitchMin && pitch <= post->pitchMax) << name << " pitch " << pitch;
        // Also fills `hit`, whose position on the mesh is where the path below starts.
        ASSERT_TRUE(mesh.SamplePosition(at, hit, 1.0f)) << name << " is off the navigation mesh";
        // Nobody pops into view: a body standing there is behind something, unless it climbs out of
        // the ground there (spawn type 0, the scale's whole y), which is the show itself.
        engine::RaycastHit blocked;
        glm::vec3 head = at + glm::vec3(0, 1.5f, 0);
        // The cast cuts the fraction, so a scale y of 0.9 still counts as type 0 and skips the
        // check for cover.
        if (static_cast<int>(point->LocalScale().y) != 0) {
            // The ray ends at the head, so that only something between the eye and the body counts
            // as cover, not a wall behind it.
            EXPECT_TRUE(engine::Physics::Raycast(eye, head - eye, blocked, glm::length(head - eye)))
                << name << " stands in plain view";
        }
        // A goldrush zombie walks to its exit and must get within the 1 m at which it leaves; every
        // other walks up to the post.
        auto* control = point->gameObject().GetComponent<Grimhollow::SpawnPointControl>();
        ASSERT_NE(control, nullptr) << name;
        engine::Transform* exit = control->Destination();
        // Checked both ways: a point with an exit outside scene 11 fails, and so does one without
        // an exit in it.
        EXPECT_EQ(exit != nullptr, GetParam() == 11) << name << ": only the goldrush has exits";
        // Without an exit the goal is a point 2.6 in front of the post along z, and the path may
        // end up to 1.5 from it.
        glm::vec3 goal = exit != nullptr ? exit->Position() : foot + glm::vec3(0, 0, 2.6f);
        engine::NavMeshPath path;
        ASSERT_TRUE(mesh.CalculatePath(hit.position, goal, path)) << name;
        ASSERT_FALSE(path.corners.empty()) << name;
        // A path can be found and still stop short, so its last corner is measured against the
        // goal.
        EXPECT_LE(glm::length(path.corners.back() - goal), exit != nullptr ? 1.0f : 1.5f)
            << name << " cannot walk to where it is going";
    }
}

// Barrels stand beside the lanes, enough for the longest list of a row, each one a shot from the post,
// with the idle ones parked under an inactive "Unused".
TEST_P(EnvironmentSceneTest, HasBarrelsBesideTheLanes) {
    ASSERT_NE(post, nullptr);
    auto manager = engine::World::Get().FindObjectOfType<Grimhollow::ExplosiveBarrelManager>(true);
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->Unused);
    EXPECT_FALSE(manager->Unused->gameObject().ActiveSelf());
    EXPECT_GE(manager->barrels.size(), 5u);
    glm::vec3 eye = post->transform().Position() + glm::vec3(0, PlayerPost::EyeHeight, 0);
    for (const auto& barrel : manager->barrels) {
        // Aims 0.6 above the barrel's base, so the ray meets its body and not the ground it stands
        // on.
        glm::vec3 at = barrel->transform().Position() + glm::vec3(0, 0.6f, 0);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(eye, at - eye, hit, 60)) << barrel->gameObject().name;
        // The first thing the ray meets must be this very barrel; a neighbour standing in front
        // fails as well. The component is looked up on the collider's own object, not on its
        // parents.
        EXPECT_EQ(hit.collider->gameObject().GetComponent<Grimhollow::ExplosiveBarrel>(), barrel.Get())
            << barrel->gameObject().name << " is hidden from the post by " << hit.collider->gameObject().name;
    }
}

// Pictures from the post by day and night, for people to judge; drawn only where GL can be had.
TEST_P(EnvironmentSceneTest, DrawsFromThePost) {
    // Declared before the renderer, so the context exists when the renderer is initialised and is
    // still there when it is destroyed.
    OffscreenGl gl(Width, Height);
    if (!gl.Ok()) {
        GTEST_SKIP() << "no GL";
    }
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Initialize());
    ASSERT_NE(post, nullptr);
    auto& eye = engine::GameObject::Create("Eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.farClip = 260;
    std::filesystem::path folder = std::filesystem::path(GRIM_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    const float yaws[] = {0, -55, 55};
    for (float yaw : yaws) {
        // Angles are given in degrees as pitch, yaw and roll. The view ahead tilts down by 4 and
        // the side views by 2.
        eye.transform().SetPositionAndRotation(post->transform().Position() +
                                                   glm::vec3(0, PlayerPost::EyeHeight, 0),
                                               glm::quat(glm::radians(glm::vec3(yaw == 0 ? 4 : 2, yaw, 0))));
        // Step takes the time on the clock, not the length of a frame. All three pictures are
        // drawn at the same moment, 2/60 s.
        engine::World::Get().Step(2.0 / 60);
        gl.Bind();
        engine::Camera::SetScreenSize(Width, Height);
        renderer.DrawFrame(Width, Height);
        auto file = folder / ("scene" + std::to_string(GetParam()) + "_yaw" +
                              std::to_string(static_cast<int>(yaw)) + ".png");
        EXPECT_TRUE(renderer.SaveFrame(file.string()));
        RecordProperty("drawCalls", renderer.LastFrame().drawCalls);
    }
    // A barrel going up in front of the post, a fifth of a second in.
    auto barrels = engine::World::Get().FindObjectsOfType<Grimhollow::ExplosiveBarrel>();
    ASSERT_FALSE(barrels.empty());
    Grimhollow::ExplosiveBarrel& barrel = *barrels.front();
    glm::vec3 at = barrel.transform().Position();
    // The loop left the eye turned to the last yaw; LookAt now turns it to a point 1.2 above the
    // barrel's base.
    eye.transform().SetPosition(post->transform().Position() + glm::vec3(0, PlayerPost::EyeHeight, 0));
    eye.transform().LookAt(at + glm::vec3(0, 1.2f, 0));
    barrel.Explode();
    // Twelve frames run the clock from 3/60 to 14/60 s, which is 0.2 s after the last picture.
    for (int frame = 0; frame < 12; ++frame) {
        engine::World::Get().Step((3.0 + frame) / 60.0); // on from the pictures above
    }
    gl.Bind();
    renderer.DrawFrame(Width, Height);
    EXPECT_TRUE(
        renderer.SaveFrame((folder / ("scene" + std::to_string(GetParam()) + "_blast.png")).string()));
}

INSTANTIATE_TEST_SUITE_P(Scenes, EnvironmentSceneTest, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

} // namespace
