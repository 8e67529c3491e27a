/*
 * Builds the explosive barrels of a scene as game objects. The drum and its torn shell are each
 * modelled once in code, and the barrels share those meshes and one material. Each barrel starts
 * with its drum shown and its shell inactive, and holds references to both as well as to its
 * collider, blast particles, flash light and sound. A single manager on the common root collects
 * the barrels in the order of the given spots.
 */
#include "content/scenes/SceneBarrels.h"

#include "battle/explosives/ArsenalLayers.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/explosives/ExplosiveBarrelManager.h"
#include "content/scenes/SceneMeshBuilder.h"
#include "content/weapons/WeaponPrefabs.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

namespace content {
namespace {

using Grimhollow::ArsenalLayers;
using Grimhollow::ExplosiveBarrel;
using Grimhollow::ExplosiveBarrelManager;

// Both the drum's mesh and its collider are sized from these, so the two change together.
constexpr float Radius = 0.3f, Height = 0.9f; // metres of a drum
constexpr int BarrelDamage = 1500;            ///< kills any ordinary zombie of the last day in the blast
constexpr float BlastRadius = 3.5f;           ///< metres: a pack at a barrel goes up together
constexpr int FlashIntensity = 7;             ///< the flash's peak, in the renderer's light units

// Scales the colour and leaves alpha alone: red 0.68 at 0.6 gives 0.408. Nothing clamps the
// result, so a factor above 1 can push a channel past 1.
glm::vec4 Shade(glm::vec4 c, float f) {
    return {glm::vec3(c) * f, c.a};
}

// A red drum with dark rims, a hazard band and a lid with its bung.
std::shared_ptr<engine::Mesh> DrumMesh(const RegionPalette& p) {
    SceneMeshBuilder b;
    glm::vec4 red{0.68f, 0.14f, 0.08f, 1};
    b.Cylinder({0, 0, 0}, Radius, Height, 12, red);
    for (float y : {0.02f, 0.3f, 0.6f, Height - 0.04f}) {
        b.Cylinder({0, y, 0}, Radius + 0.015f, 0.05f, 12, Shade(red, 0.6f), false);
    }
    // The band's radius, 0.308, lies between the drum's 0.3 and the rims' 0.315, so it shows on
    // the wall yet stays behind the rims.
    b.Cylinder({0, 0.4f, 0}, Radius + 0.008f, 0.12f, 12, p.hazard, false);
    b.Cylinder({0, Height, 0}, Radius - 0.03f, 0.02f, 12, Shade(p.metal, 0.8f));
    b.Cylinder({0.12f, Height, 0.08f}, 0.04f, 0.04f, 6, Shade(p.metal, 0.5f));
    return b.Build(SceneMeshBuilder::Bake{});
}

// What is left: the bottom of the drum torn open into petals bent outwards, scorched, on a black stain.
std::shared_ptr<engine::Mesh> ShellMesh() {
    SceneMeshBuilder b;
    glm::vec4 burnt{0.18f, 0.10f, 0.08f, 1}, soot{0.06f, 0.06f, 0.06f, 1};
    b.Cylinder({0, 0, 0}, Radius + 0.02f, 0.3f, 12, burnt);
    // Raised 3 mm so that the stain does not share a plane with ground at the barrel's foot and
    // flicker against it.
    b.Cylinder({0, 0.003f, 0}, 1.1f, 0.004f, 10, soot, true);
    constexpr int Petals = 9;
    for (int i = 0; i < Petals; ++i) {
        float a0 = glm::radians(360.0f * float(i) / Petals),
              a1 = glm::radians(360.0f * float(i + 1) / Petals);
        // The two remainders run in different orders, so lean and height do not grow together:
        // petals 0, 1 and 2 lean 0.12, 0.22 and 0.32 but rise 0.22, 0.38 and 0.30. Petal 1 thus
        // ends 0.52 from the axis at y = 0.68. The pattern repeats every three petals.
        float lean = 0.12f + 0.1f * float(i % 3), height = 0.22f + 0.08f * float((i * 5) % 3);
        glm::vec3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
        glm::vec3 tip = glm::normalize(d0 + d1) * (Radius + lean) + glm::vec3(0, 0.3f + height, 0);
        glm::vec3 l = d0 * Radius + glm::vec3(0, 0.3f, 0), r = d1 * Radius + glm::vec3(0, 0.3f, 0);
        glm::vec3 out = glm::normalize(d0 + d1);
        b.Quad(l, r, (r + tip) * 0.5f + out * 0.02f, tip, out, Shade(burnt, 0.8f + 0.1f * float(i % 2)));
        // The same four corners in reverse order with the normal turned round, which gives the
        // petal a sooty inner face.
        b.Quad(l, tip, (r + tip) * 0.5f + out * 0.02f, r, -out, soot);
    }
    return b.Build(SceneMeshBuilder::Bake{});
}

engine::Ref<engine::AudioSource> BlastSound(engine::GameObject& object) {
    return AddSound(object, "explosion.wav");
}

// Sets up a one-shot emitter. With a zero rate and no play on awake, its particles come from the
// bursts that the caller sets, once the effect is played.
engine::ParticleSystem& Burst(engine::Transform& parent, const char* name, const char* picture) {
    auto& object = engine::GameObject::Create(name, parent);
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.playOnAwake = false;
    effect.looping = false;
    effect.rateOverTime = 0;
    effect.material = picture;
    effect.simulationSpace = engine::ParticleSpace::World;
    effect.shape.kind = engine::ParticleShape::Kind::Sphere;
    return effect;
}

// A fireball that swells and rises, sparks thrown wide, a column of smoke that outlives them, and the
// flash; all of it inactive until the barrel goes up, so that the flash takes no lamp's place.
engine::ParticleSystem& BlastEffect(engine::Transform& parent) {
    // The fireball's object is the root of the effect: sparks and smoke hang below it and the
    // flash light sits on it, so the returned reference leads to them all.
    auto& fire = Burst(parent, "Blast", "explosion_fireball.png");
    fire.transform().SetLocalPosition({0, 0.6f, 0});
    fire.additive = true;
    fire.duration = 0.8f;
    fire.bursts = {{.time = 0, .count = 30}};
    fire.shape.radius = 0.5f;
    fire.startLifetime = {0.5f, 0.9f};
    fire.startSpeed = {1.5f, 5};
    fire.startSize = {1.2f, 2.4f};
    fire.endSize = 2.2f;
    fire.drag = 2.5f;
    fire.gravityModifier = -0.15f;
    fire.startRotation = {0, 360};
    auto& sparks = Burst(fire.transform(), "Sparks", "spark.png");
    sparks.additive = true;
    sparks.duration = 0.8f;
    sparks.bursts = {{.time = 0, .count = 40}};
    sparks.startLifetime = {0.6f, 1.2f};
    sparks.startSpeed = {6, 13};
    sparks.startSize = {0.08f, 0.18f};
    sparks.gravityModifier = 1;
    auto& smoke = Burst(fire.transform(), "Smoke", "smoke.png");
    smoke.duration = 3;
    // Starts 0.1 s after the fireball and lives 2.5 to 4 s, against 0.9 s at most for the fire.
    smoke.bursts = {{.time = 0.1f, .count = 14}};
    smoke.shape.radius = 0.8f;
    smoke.startLifetime = {2.5f, 4};
    smoke.startSpeed = {0.5f, 1.6f};
    smoke.startSize = {1.8f, 3.0f};
    smoke.endSize = 2.5f;
    smoke.gravityModifier = -0.08f;
    smoke.startRotation = {0, 360};
    smoke.angularVelocity = {-25, 25};
    smoke.startColour = engine::ColourRange({0.10f, 0.09f, 0.08f, 0.75f}, {0.22f, 0.20f, 0.18f, 0.9f});
    smoke.endColour = {1, 1, 1, 0};
    auto& flash = fire.gameObject().AddComponent<engine::Light>();
    flash.type = engine::LightType::Point;
    flash.color = {1.0f, 0.62f, 0.28f};
    flash.range = 12;
    // Dark until something raises it; the peak is handed to the barrel separately, as
    // lightIntensity.
    flash.intensity = 0;
    return fire;
}

struct Meshes {
    std::shared_ptr<engine::Mesh> drum, shell;
    std::shared_ptr<engine::Material> lit;
};

engine::GameObject& Part(engine::Transform& parent, const char* name, const Meshes& meshes,
                         std::shared_ptr<engine::Mesh> mesh) {
    auto& object = engine::GameObject::Create(name, parent);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(meshes.lit);
    renderer.castShadows = false;
    return object;
}

ExplosiveBarrel& Barrel(engine::Transform& parent, const Meshes& meshes, glm::vec3 at, int index) {
    auto& object = engine::GameObject::Create("Barrel_" + std::to_string(index), parent);
    object.layer = ArsenalLayers::Barrel;
    object.transform().SetPosition(at);
    auto& barrel = object.AddComponent<ExplosiveBarrel>();
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({2 * Radius, Height, 2 * Radius});
    // The object's origin is at the drum's foot, so the box is raised by half its height and spans
    // y = 0 to 0.9.
    box.SetCenter({0, Height / 2, 0});
    barrel.explosiveCollider = engine::Ref<engine::Collider>(box);
    barrel.model = engine::Ref<engine::GameObject>(&Part(object.transform(), "Model", meshes, meshes.drum));
    auto& shell = Part(object.transform(), "Cracked", meshes, meshes.shell);
    shell.SetActive(false);
    barrel.modelCracked = engine::Ref<engine::GameObject>(&shell);
    auto& effect = BlastEffect(object.transform());
    barrel.effect = engine::Ref<engine::ParticleSystem>(effect);
    // Looks on the fireball's own object, where BlastEffect put the light; if the light moves to
    // another object there, this lookup must follow it.
    barrel.flashLight = engine::Ref<engine::Light>(effect.gameObject().GetComponent<engine::Light>());
    barrel.lightIntensity = FlashIntensity;
    barrel.duration = 0.6f;
    barrel.audioSource = BlastSound(object);
    barrel.damage = BarrelDamage;
    barrel.explosionRadius = BlastRadius;
    barrel.shakeAmount = 0.35f;
    return barrel;
}

} // namespace

void BuildBarrels(const RegionPalette& palette, const std::vector<glm::vec3>& spots) {
    // Made once, before the loop. The barrels hold shared pointers to these, so a change to a mesh
    // or the material shows on all of them.
    Meshes meshes{DrumMesh(palette), ShellMesh(), std::make_shared<engine::Material>("lit")};
    auto& root = engine::GameObject::Create("ExplosiveBarrels");
    auto& manager = root.AddComponent<ExplosiveBarrelManager>();
    auto& unused = engine::GameObject::Create("Unused", root.transform());
    unused.SetActive(false);
    manager.Unused = engine::Ref<engine::Transform>(&unused.transform());
    // With no spots the loop adds nothing, but the root and its manager still exist.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        manager.barrels.emplace_back(&Barrel(root.transform(), meshes, spots[i], static_cast<int>(i)));
    }
}

} // namespace content
