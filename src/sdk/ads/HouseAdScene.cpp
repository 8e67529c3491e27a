#include "sdk/ads/HouseAdScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/ModelData.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <string>

namespace sdk::ads {
namespace {

/// Metres: far below every scene and the shop's weapon views, so no other camera sees it.
constexpr glm::vec3 RigPosition{0, -600, 0};

struct Walker {
    const char* model;
    glm::vec3 mark; ///< metres from the camera's feet, +Z ahead
    float yaw;      ///< degrees; 180 faces the camera
    float phase;    ///< seconds into the walk, so the strides differ
    int skin;
};

// Staggered in depth so that the fog melts the last ones; the brute in front fills the frame.
constexpr Walker Walkers[] = {
    {"zombie_brute.glb", {0.9f, 0, 5.2f}, 188, 0.0f, 0},
    {"zombie_runner.glb", {-1.7f, 0, 7.0f}, 170, 0.4f, 1},
    {"zombie_nurse.glb", {2.9f, 0, 9.5f}, 196, 0.9f, 2},
    {"zombie_shambler.glb", {-0.6f, 0, 12}, 176, 0.2f, 1},
    {"zombie_officer.glb", {-3.6f, 0, 15}, 164, 1.3f, 0},
    {"zombie_bloater.glb", {1.8f, 0, 18}, 184, 0.7f, 2},
};

void Quad(engine::Mesh& mesh, glm::vec2 from, glm::vec2 to, float height, glm::vec4 colour) {
    auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (glm::vec2 corner : {from, glm::vec2(to.x, from.y), glm::vec2(from.x, to.y), to}) {
        mesh.positions.emplace_back(corner.x, height, corner.y);
        mesh.normals.emplace_back(0, 1, 0);
        mesh.colors.push_back(colour);
    }
    for (std::uint32_t i : {0u, 2u, 1u, 1u, 2u, 3u}) {
        mesh.indices.push_back(base + i);
    }
}

/// Asphalt between two kerbs, with the broken centre line running off into the fog.
std::shared_ptr<engine::Mesh> Street() {
    auto mesh = std::make_shared<engine::Mesh>();
    Quad(*mesh, {-5, -4}, {5, 80}, 0, {0.20f, 0.20f, 0.22f, 1});
    Quad(*mesh, {-9, -4}, {-5, 80}, 0.15f, {0.34f, 0.32f, 0.30f, 1});
    Quad(*mesh, {5, -4}, {9, 80}, 0.15f, {0.34f, 0.32f, 0.30f, 1});
    for (float z = 1; z < 80; z += 4) {
        Quad(*mesh, {-0.1f, z}, {0.1f, z + 2}, 0.01f, {0.78f, 0.66f, 0.28f, 1});
    }
    mesh->MarkChanged();
    return mesh;
}

void Lamp(engine::Transform& rig, glm::vec3 at, glm::vec3 colour, float intensity, float range) {
    auto& object = engine::GameObject::Create("Lamp", rig);
    object.transform().SetLocalPosition(at);
    auto& light = object.AddComponent<engine::Light>();
    light.color = colour;
    light.intensity = intensity;
    light.range = range;
}

/// Only one of the model's skins is worn.
void Dress(engine::GameObject& zombie, int skin) {
    for (int i = 0; i < 3; ++i) {
        if (auto* mesh = zombie.transform().Find("Skin_" + std::to_string(i))) {
            mesh->gameObject().SetActive(i == skin);
        }
    }
}

/// Moonlight with a cold fog that swallows the street at 30 m, and no menu backdrop over the picture.
void ApplyAdLook(engine::RenderSettings& look) {
    look.ApplyNightPreset();
    look.ambientSky = {0.58f, 0.64f, 0.84f};
    look.ambientGround = {0.36f, 0.32f, 0.32f};
    look.fogColor = {0.24f, 0.29f, 0.43f};
    look.skyZenith = {0.04f, 0.06f, 0.15f};
    look.skyHorizon = {0.28f, 0.34f, 0.50f};
    look.fogMode = engine::FogMode::Linear;
    look.fogStart = 6;
    look.fogEnd = 32;
    look.backdropWeight = 0;
}

} // namespace

HouseAdScene::HouseAdScene() : picture_(std::make_shared<engine::RenderTexture>(640, 360)) {}

HouseAdScene::~HouseAdScene() = default;

void HouseAdScene::Build() {
    auto& rig = engine::GameObject::Create("HouseAdScene");
    engine::World::Get().KeepAcrossLoads(rig);
    rig.transform().SetPosition(RigPosition);
    auto& eye = engine::GameObject::Create("Camera", rig.transform());
    eye.transform().SetLocalPosition({0, 1.5f, 0});
    eye.transform().SetLocalEulerAngles({4, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 50;
    camera.farClip = 90;
    camera.targetTexture = picture_.get();
    auto& street = engine::GameObject::Create("Street", rig.transform()).AddComponent<engine::MeshRenderer>();
    street.mesh = Street();
    street.SetSharedMaterial(std::make_shared<engine::Material>());
    // A warm pool on the front walkers and a cold one further down, so the bodies stand out of the fog.
    Lamp(rig.transform(), {-0.8f, 3.2f, 3.0f}, {1.0f, 0.72f, 0.42f}, 9, 9);
    Lamp(rig.transform(), {3.0f, 4.5f, 11}, {0.55f, 0.70f, 1.0f}, 5, 13);
    for (const Walker& walker : Walkers) {
        auto model = engine::Resources::Load<engine::ModelData>(walker.model);
        if (!model) {
            continue;
        }
        // Meshes of their own, outside the shared cache the battle's zombies never draw from, so that
        // they go with the street when the ad ends.
        auto& zombie = engine::ModelInstance::Create(*model, "Walker", &rig.transform());
        Dress(zombie, walker.skin);
        auto& animator = zombie.AddComponent<engine::Animator>();
        animator.SetController("animators/zombie.json");
        animator.SetFloat("MovingSpeed", 1);
        animator.rootMotion = animator.applyRootMotion = true;
        walkers_.emplace_back(animator);
    }
    rig_ = engine::Ref<engine::GameObject>(rig);
}

void HouseAdScene::Start(int windowWidth, int windowHeight) {
    if (!rig_) {
        Build();
    }
    // Sharp up to the reference width; beyond it the picture is stretched, which the fog hides.
    float scale = std::min(1.0f, 1280.0f / float(std::max(1, windowWidth)));
    picture_->SetSize(std::max(2, int(float(windowWidth) * scale)),
                      std::max(2, int(float(windowHeight) * scale)));
    auto& look = engine::RenderSettings::Get();
    if (!drawing_) {
        gameLook_ = look;
        drawing_ = true;
    }
    ApplyAdLook(look);
    rig_->SetActive(true);
    for (std::size_t i = 0; i < walkers_.size(); ++i) {
        if (!walkers_[i]) {
            continue;
        }
        const Walker& walker = Walkers[i];
        auto& body = walkers_[i]->transform();
        body.SetLocalPosition(walker.mark);
        body.SetLocalEulerAngles({0, walker.yaw, 0});
        walkers_[i]->Play("Locomotion");
        walkers_[i]->Advance(walker.phase);
    }
}

void HouseAdScene::Advance(float seconds) {
    for (auto& walker : walkers_) {
        if (walker) {
            walker->Advance(seconds);
        }
    }
}

void HouseAdScene::Stop() {
    // Ads are seconds apart from minutes of play: the street and its six skinned zombies are built for
    // each showing rather than held, which would keep megabytes of meshes alive between ads.
    if (rig_) {
        engine::GameObject::Destroy(*rig_);
    }
    rig_ = {};
    walkers_.clear();
    if (drawing_) {
        engine::RenderSettings::Get() = gameLook_;
        drawing_ = false;
    }
}

} // namespace sdk::ads
