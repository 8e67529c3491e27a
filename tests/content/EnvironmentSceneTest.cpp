#include "../engine/render/OffscreenGl.h"

#include "battle/environment/PlayerPost.h"
#include "battle/spawn/SpawnPointCollection.h"
#include "battle/spawn/SpawnPointControl.h"
#include "content/scenes/EnvironmentScenes.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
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

class EnvironmentSceneTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        content::RegisterEnvironmentScenes();
        engine::World::Get().LoadScene(GetParam(), engine::LoadMode::Additive);
        engine::World::Get().Step(1.0 / 60);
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
        ++draws;
    }
    RecordProperty("triangles", std::to_string(triangles));
    EXPECT_GT(triangles, 25000);
    EXPECT_LT(triangles, 60000);
    EXPECT_LE(draws, 4);
    auto* road = engine::World::Get().FindObject("Road");
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(road->CompareTag("Road"));

    auto& mesh = engine::NavMesh::Get();
    ASSERT_TRUE(mesh.IsBaked());
    engine::NavMeshHit hit;
    glm::vec3 foot = post->transform().Position();
    ASSERT_TRUE(mesh.SamplePosition(foot, hit, 0.3f)) << "the post is off the navigation mesh";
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
        glm::vec3 toward = glm::normalize(at + glm::vec3(0, 1.0f, 0) - eye);
        float yaw = glm::degrees(std::atan2(toward.x, toward.z));
        float pitch = glm::degrees(std::asin(-toward.y));
        EXPECT_TRUE(yaw >= post->yawMin && yaw <= post->yawMax) << name << " yaw " << yaw;
        EXPECT_TRUE(pitch >= post->pitchMin && pitch <= post->pitchMax) << name << " pitch " << pitch;
        ASSERT_TRUE(mesh.SamplePosition(at, hit, 1.0f)) << name << " is off the navigation mesh";
        // A goldrush zombie walks to its exit and must get within the 1 m at which it leaves; every
        // other walks up to the post.
        auto* control = point->gameObject().GetComponent<Grimhollow::SpawnPointControl>();
        ASSERT_NE(control, nullptr) << name;
        engine::Transform* exit = control->Destination();
        EXPECT_EQ(exit != nullptr, GetParam() == 11) << name << ": only the goldrush has exits";
        glm::vec3 goal = exit != nullptr ? exit->Position() : foot + glm::vec3(0, 0, 2.6f);
        engine::NavMeshPath path;
        ASSERT_TRUE(mesh.CalculatePath(hit.position, goal, path)) << name;
        ASSERT_FALSE(path.corners.empty()) << name;
        EXPECT_LE(glm::length(path.corners.back() - goal), exit != nullptr ? 1.0f : 1.5f)
            << name << " cannot walk to where it is going";
    }
}

// Pictures from the post by day and night, for people to judge; drawn only where GL can be had.
TEST_P(EnvironmentSceneTest, DrawsFromThePost) {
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
        eye.transform().SetPositionAndRotation(post->transform().Position() +
                                                   glm::vec3(0, PlayerPost::EyeHeight, 0),
                                               glm::quat(glm::radians(glm::vec3(yaw == 0 ? 4 : 2, yaw, 0))));
        engine::World::Get().Step(2.0 / 60);
        gl.Bind();
        engine::Camera::SetScreenSize(Width, Height);
        renderer.DrawFrame(Width, Height);
        auto file = folder / ("scene" + std::to_string(GetParam()) + "_yaw" +
                              std::to_string(static_cast<int>(yaw)) + ".png");
        EXPECT_TRUE(renderer.SaveFrame(file.string()));
        RecordProperty("drawCalls", renderer.LastFrame().drawCalls);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EnvironmentSceneTest, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

} // namespace
