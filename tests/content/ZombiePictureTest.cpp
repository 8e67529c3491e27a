#include "ZombieSceneFixture.h"

#include "../engine/render/OffscreenGl.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <cstdlib>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::shared_ptr<engine::Mesh> GroundQuad(float half) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions = {{-half, 0, -half}, {half, 0, -half}, {-half, 0, half}, {half, 0, half}};
    mesh->normals.assign(4, glm::vec3(0, 1, 0));
    mesh->colors.assign(4, glm::vec4(0.36f, 0.34f, 0.3f, 1));
    mesh->indices = {0, 2, 1, 1, 2, 3};
    mesh->MarkChanged();
    return mesh;
}

int Difference(const engine::Image& a, const engine::Image& b, glm::ivec2 at, int radius) {
    int sum = 0;
    for (int y = at.y - radius; y <= at.y + radius; ++y) {
        for (int x = at.x - radius; x <= at.x + radius; ++x) {
            if (x < 0 || y < 0 || x >= a.Width() || y >= a.Height()) {
                continue;
            }
            std::size_t i = (std::size_t(y) * a.Width() + x) * 4;
            for (int c = 0; c < 3; ++c) {
                sum += std::abs(int(a.Pixels()[i + c]) - int(b.Pixels()[i + c]));
            }
        }
    }
    return sum;
}

} // namespace

TEST_F(ZombieSceneTest, ZombiesStandAndWalkInThePicture) {
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps a few small blocks to the end; the prefab test watches our own memory.
    __lsan::ScopedDisabler driverLeaks;
#endif

    using namespace Grimhollow;
    constexpr int width = 960, height = 540;
    OffscreenGl gl(width, height);
    if (!gl.Ok()) {
        GTEST_SKIP() << "no GL here";
    }
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Initialize());
    engine::Camera::SetScreenSize(width, height);
    engine::Camera* camera = nullptr;
    {
        engine::World::BuildScope scope;
        auto& eye = engine::GameObject::Create("Camera");
        camera = &eye.AddComponent<engine::Camera>();
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 1.5f, 1.2f});
        eye.transform().SetEulerAngles({6, 0, 0});
        auto& sun = engine::GameObject::Create("Sun").AddComponent<engine::Light>();
        sun.type = engine::LightType::Directional;
        // From behind the camera, so that the faces are lit.
        sun.transform().SetEulerAngles({40, 20, 0});
        auto& ground = engine::GameObject::Create("Ground").AddComponent<engine::MeshRenderer>();
        ground.mesh = GroundQuad(30);
        ground.SetSharedMaterial(std::make_shared<engine::Material>());
        // The road the blob shadows are cast on.
        ground.gameObject().layer = Tolvane::GameDefine::Layer::ROAD;
        auto& road = ground.gameObject().AddComponent<engine::BoxCollider>();
        road.SetSize({60, 0.2f, 60});
        road.SetCenter({0, -0.1f, 0});
    }
    struct Placed {
        const char* path;
        glm::vec3 position;
        bool walking;
    } placed[] = {
        {"prefabs/zombies/normal", {-2.4f, 0, 5}, false},
        {"prefabs/zombies/fat", {-0.8f, 0, 6}, true},
        {"prefabs/zombies/runner", {0.8f, 0, 5.5f}, true},
        {"prefabs/zombies/police", {2.4f, 0, 6.5f}, false},
        {"prefabs/zombies/athlete", {-1.6f, 0, 8.5f}, true},
        {"prefabs/zombies/slim", {1.6f, 0, 9}, false},
        {"prefabs/zombies/short", {0, 0, 11}, true},
    };
    std::vector<Zombie*> zombies;
    for (auto& p : placed) {
        Zombie& zombie = Spawn(p.path, p.position);
        // Walking on the spot: no agent takes the clip's motion, so the body stays where it was put.
        zombie.anim->SetFloat("MovingSpeed", p.walking ? 1.0f : 0.0f);
        zombies.push_back(&zombie);
    }
    Step(45);                             // past the spawn animation, into the stance or mid-stride
    engine::Physics::Simulate(1.0f / 30); // the road in the world for the shadows' rays
    Step(4);
    auto draw = [&](engine::Image& out) {
        gl.Bind();
        renderer.DrawFrame(width, height);
        ASSERT_TRUE(renderer.ReadFrame(out));
    };
    engine::Image with, without;
    draw(with);
    std::string file = GRIM_BINARY_DIR "/zombies.png";
    ASSERT_TRUE(renderer.SaveFrame(file));

    std::vector<glm::ivec2> chests;
    for (Zombie* zombie : zombies) {
        glm::vec3 screen = camera->WorldToScreenPoint(zombie->transform().Position() + glm::vec3(0, 1.2f, 0));
        chests.emplace_back(int(screen.x), int(screen.y));
        zombie->gameObject().SetActive(false);
    }
    draw(without);
    for (std::size_t i = 0; i < chests.size(); ++i) {
        // A few levels a channel on average: a body missing leaves the patch unchanged, whatever its skin.
        EXPECT_GT(Difference(with, without, chests[i], 3), 49 * 3 * 6) << placed[i].path << " is drawn";
    }
}
