#include "../engine/render/OffscreenGl.h"

#include "content/weapons/FirstPersonRig.h"
#include "data/UserData.h"
#include "data/tables/GameTables.h"
#include "data/weapons/GunList.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleBillboards.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/config/ConfigBatch.h"
#include "framework/context/UserContext.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/loadout/WeaponTrigger.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace Grimhollow {

namespace {
constexpr int Width = 1280;
constexpr int Height = 720;

std::shared_ptr<engine::Mesh> Box(glm::vec3 size, glm::vec4 color) {
    auto mesh = std::make_shared<engine::Mesh>();
    glm::vec3 h = size / 2.0f;
    const glm::vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (glm::vec3 n : normals) {
        glm::vec3 u = glm::abs(n.y) > 0 ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        auto base = std::uint32_t(mesh->positions.size());
        for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            mesh->positions.push_back((n + u * c.x + v * c.y) * h);
            mesh->normals.push_back(n);
            mesh->colors.push_back(color);
        }
        // Clockwise seen from outside, as the left-handed world wants.
        bool clockwise = glm::dot(glm::cross(u, v), n) < 0;
        if (clockwise) {
            mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        } else {
            mesh->indices.insert(mesh->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
    mesh->MarkChanged();
    return mesh;
}

void AddBox(const char* name, glm::vec3 position, glm::vec3 size, glm::vec4 color) {
    auto& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = Box(size, color);
    renderer.SetSharedMaterial(std::make_shared<engine::Material>());
}

/// Share of the pixels in the rectangle that differ between the two frames.
float Changed(const engine::Image& a, const engine::Image& b, glm::ivec4 rect) {
    int changed = 0;
    for (int y = rect.y; y < rect.y + rect.w; ++y) {
        for (int x = rect.x; x < rect.x + rect.z; ++x) {
            std::size_t i = (std::size_t(y) * a.Width() + x) * 4;
            int d = std::abs(a.Pixels()[i] - b.Pixels()[i]) +
                    std::abs(a.Pixels()[i + 1] - b.Pixels()[i + 1]) +
                    std::abs(a.Pixels()[i + 2] - b.Pixels()[i + 2]);
            changed += d > 12 ? 1 : 0;
        }
    }
    return float(changed) / float(rect.z * rect.w);
}
} // namespace

// The player's view of a street corner, with a ledge where the weapon is held, and the game's own rig
// with all 17 weapons, drawn offscreen by the game's renderer.
class FirstPersonView : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::World::Reset();
        std::filesystem::path generated = std::filesystem::path(GRIM_BINARY_DIR) / "generated";
        if (!std::filesystem::exists(generated / "fp_arms_crowbar.glb")) {
            GTEST_SKIP() << "artgen output not built";
        }
        gl = std::make_unique<OffscreenGl>(Width, Height);
        if (!gl->Ok()) {
            GTEST_SKIP() << "no OpenGL ES 3 context can be made here";
        }
        ASSERT_TRUE(renderer.Initialize());
        engine::Resources::SetSearchPath({std::filesystem::path(GRIM_SOURCE_DIR) / "assets", generated});
        engine::RenderSettings::Get().ApplyDayPreset();
        Tolvane::UserContext::ResetForTests();
        RegisterGameTables();
        UserData::SetDefaultConfig();
        auto batch = Tolvane::ConfigBatch::FromResources("TolProjectConfigBatch");
        ASSERT_TRUE(batch);
        batch->Load();

        AddBox("Ground", {0, -1.7f, 10}, {40, 0.2f, 40}, {0.42f, 0.40f, 0.36f, 1});
        // A ledge right where the weapon is held: the weapon must draw over it, not be cut by it.
        AddBox("Ledge", {0.25f, -0.35f, 0.55f}, {0.5f, 0.3f, 0.6f}, {0.55f, 0.35f, 0.28f, 1});
        AddBox("Wall", {1.2f, 0, 3}, {0.2f, 4, 4}, {0.55f, 0.5f, 0.45f, 1});
        AddBox("Crate", {-2.5f, -1.1f, 6}, {1.2f, 1.2f, 1.2f}, {0.50f, 0.38f, 0.22f, 1});
        AddBox("House", {0, 1, 22}, {16, 6, 1}, {0.40f, 0.45f, 0.52f, 1});
        engine::GameObject* zombie = engine::ModelInstance::Create("zombie_shambler.glb", "Zombie");
        ASSERT_NE(zombie, nullptr);
        zombie->transform().SetPosition({-0.8f, -1.6f, 7});
        zombie->transform().SetEulerAngles({0, 170, 0});
        sun = &engine::GameObject::Create("Sun").AddComponent<engine::Light>();
        sun->type = engine::LightType::Directional;
        sun->transform().SetEulerAngles({50, 210, 0});

        engine::GameObject& rig = content::FirstPersonRig::Build();
        rig.AddComponent<GunList>();
        player = rig.GetComponent<Player>();
        rack = player->weaponSelector.Get();
        ASSERT_EQ(rack->guns.size(), 17u);
    }
    // The scene goes before the renderer and the context, which its meshes were drawn with.
    void TearDown() override { engine::World::Reset(); }

    void Step(double seconds) {
        for (; seconds > 1e-9; seconds -= 1.0 / 30) {
            now += 1.0 / 30;
            engine::World::Get().Step(now);
        }
    }
    void Draw(engine::Image& into) {
        gl->Bind();
        renderer.DrawFrame(Width, Height);
        ASSERT_TRUE(renderer.ReadFrame(into));
    }
    /// The enabled camera that draws over the scene's: the weapon's.
    static engine::Camera* WeaponCamera() {
        for (auto* camera : engine::Camera::AllCameras()) {
            if (camera->depth > 0) {
                return camera;
            }
        }
        return nullptr;
    }

    std::unique_ptr<OffscreenGl> gl;
    engine::Renderer renderer;
    engine::Light* sun = nullptr;
    Player* player = nullptr;
    WeaponSelector* rack = nullptr;
    double now = 0;
};

// The arms and pistol come up through their clips' events, draw over the wall rather than into it, fill
// the lower right and leave the crosshair's square in the middle alone.
TEST_F(FirstPersonView, TheRaisedPistolShowsOverSceneryAndKeepsClearOfTheCrosshair) {
    engine::Image withWeapon, without;
    rack->SetActive(true);
    Step(1.5); // the raise and a moment of idle sway
    EXPECT_TRUE(rack->guns[0]->hand->IsHandReady()) << "the raise clip's end event readies the arms";
    Draw(withWeapon);
    std::filesystem::create_directories(std::filesystem::path(GRIM_BINARY_DIR) / "weapons");
    std::string picture =
        (std::filesystem::path(GRIM_BINARY_DIR) / "weapons" / "first_person_view.png").string();
    EXPECT_TRUE(renderer.SaveFrame(picture));

    player->weaponTrigger->OnShootButtonDown();
    Step(1.0 / 30);
    player->weaponTrigger->OnShootButtonUp();
    engine::ParticleBillboards::Submit(); // the app's drawing phase does this
    gl->Bind();
    renderer.DrawFrame(Width, Height);
    renderer.SaveFrame(
        (std::filesystem::path(GRIM_BINARY_DIR) / "weapons" / "first_person_fire.png").string());
    EXPECT_EQ(rack->guns[0]->LoadedBulletCount(), 11);

    WeaponCamera()->SetEnabled(false);
    Step(1.0);
    Draw(without);

    const glm::ivec4 crosshair{Width / 2 - 40, Height / 2 - 40, 80, 80};
    const glm::ivec4 lowerRight{Width / 2, Height / 2, Width / 2, Height / 2};
    EXPECT_EQ(Changed(withWeapon, without, crosshair), 0.0f) << "the weapon covers the crosshair";
    EXPECT_GT(Changed(withWeapon, without, lowerRight), 0.1f) << "the weapon does not show over the ledge";
}

// By moonlight the weapon and hands keep enough light to read their shape by: the weapon camera's own
// fill reaches them, where the moon and the night's shade alone leave them near black.
TEST_F(FirstPersonView, AtNightTheWeaponStillReads) {
    rack->SetActive(true);
    Step(1.5);
    engine::Image day, night, empty;
    Draw(day);
    engine::Camera* weaponCamera = WeaponCamera();
    ASSERT_NE(weaponCamera, nullptr);
    weaponCamera->SetEnabled(false);
    Draw(empty);
    weaponCamera->SetEnabled(true);
    // The weapon's own pixels: where it draws over the scene by day.
    std::vector<std::size_t> weapon;
    for (std::size_t i = 0; i + 3 < day.Pixels().size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) {
            d += std::abs(day.Pixels()[i + c] - empty.Pixels()[i + c]);
        }
        if (d > 12) {
            weapon.push_back(i);
        }
    }
    ASSERT_GT(weapon.size(), 10000u);
    auto brightness = [&](const engine::Image& image) {
        double sum = 0;
        for (std::size_t i : weapon) {
            sum += 0.3 * image.Pixels()[i] + 0.59 * image.Pixels()[i + 1] + 0.11 * image.Pixels()[i + 2];
        }
        return sum / double(weapon.size());
    };
    // As the places and the weather light a clear night.
    engine::RenderSettings::Get().ApplyNightPreset();
    sun->color = {0.55f, 0.65f, 0.95f};
    sun->intensity = 0.45f;
    Step(1.0 / 30);
    Draw(night);
    EXPECT_GT(brightness(night), 0.6 * brightness(day)) << "by day " << brightness(day);
}

} // namespace Grimhollow
