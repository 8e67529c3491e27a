/*
 * Builds two objects from one generated model and checks that they have an equal mesh while the
 * first has its bones and a skin pose of its own. It works on the global world and search path, so
 * both are set before the first Create. The pose is then read without stepping the world, which
 * leaves the bones at rest.
 */
#include "engine/animation/ModelInstance.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkinPose.h"
#include "engine/assets/ModelData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

// The generated zombie is the real customer of this: one skinned mesh on a skeleton of named bones.
TEST(ModelInstance, BuildsBonesAndASkinnedRendererSharingOneMesh) {
    Log::SetEchoToStderr(false);
    World::Reset();
    std::filesystem::path generated = std::filesystem::path(GRIM_BINARY_DIR) / "generated";
    // The model is a build product; without it the test is skipped, not failed.
    if (!std::filesystem::exists(generated / "zombie_brute.glb")) {
        GTEST_SKIP() << "artgen output not built";
    }
    Resources::SetSearchPath({generated});
    GameObject* first = ModelInstance::Create("zombie_brute.glb", "Brute");
    GameObject* second = ModelInstance::Create("zombie_brute.glb", "Brute2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto renderers = first->GetComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    EXPECT_EQ(renderers[0]->mesh, second->GetComponentsInChildren<SkinnedMeshRenderer>()[0]->mesh);
    auto* pose = renderers[0]->gameObject().GetComponent<SkinPose>();
    ASSERT_NE(pose, nullptr);
    const auto& matrices = pose->JointMatrices();
    // There has to be exactly one matrix for each joint of the skeleton.
    EXPECT_EQ(matrices.size(), pose->GetSkeleton()->Joints().size());
    // In rest pose every joint matrix is (nearly) the identity: bind space is where the bones are.
    for (const auto& m : matrices) {
        // Column 3, row 1 is the vertical translation, which shows a bone resting at another
        // height than its bind matrix expects.
        EXPECT_NEAR(m[3][1], 0.0f, 1e-3f);
    }
    bool hasHead = false;
    first->Visit(true, [&](const GameObject& object) {
        // Once set, the flag stays set, whatever objects are visited afterwards.
        hasHead = hasHead || object.name == "Head";
        return true;
    });
    EXPECT_TRUE(hasHead);
    EXPECT_EQ(ModelInstance::Create("missing.glb", "Nothing"), nullptr);
}
