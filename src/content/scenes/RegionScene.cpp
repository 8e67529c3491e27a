/*
 * Turns a region palette and a day or night flag into a complete scene of game objects. A layout
 * function first fills the mesh builders and returns the positions of lamps, spawns, barrels,
 * jumps and the post. The builders are then baked into meshes, shaded from the same light rotation
 * that the live light uses, and the returned positions become objects. The navigation bake comes
 * last and reuses the ground mesh, the scenery's occluder boxes and the layout's barrels and
 * jumps.
 */
#include "content/scenes/RegionScene.h"

#include "battle/environment/PlayerPost.h"
#include "battle/spawn/SpawnPointCollection.h"
#include "battle/spawn/SpawnPointControl.h"
#include "content/scenes/PlaceLayout.h"
#include "content/scenes/SceneBarrels.h"
#include "content/scenes/StreetLayout.h"
#include "content/scenes/StreetProps.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "weapons/hits/ShootFromCamera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace content {
namespace {

using Grimhollow::PlayerPost;
using Grimhollow::SpawnPointCollection;
using Grimhollow::SpawnPointControl;

// Writes to the shared render settings. The preset runs first in both branches, so the palette's
// values assigned after it have the last word.
void ApplyLook(const RegionPalette& p, bool night) {
    auto& look = engine::RenderSettings::Get();
    if (night) {
        look.ApplyNightPreset();
        look.fogColor = p.nightFog;
        look.fogStart = 8;
        look.fogEnd = 75;
        look.skyHorizon = p.nightFog * 1.4f;
    } else {
        look.ApplyDayPreset();
        look.fogColor = p.dayFog;
        look.skyZenith = p.dayZenith;
        look.skyHorizon = p.dayHorizon;
        look.skyGround = p.dayFog * 0.8f;
        look.ambientSky = {0.50f, 0.56f, 0.68f};    // cool shade from the sky
        look.ambientGround = {0.36f, 0.30f, 0.24f}; // warm bounce from the street
        look.fogStart = 18;
        look.fogEnd = 130;
        look.sunDiscColor = p.sunColor;
    }
}

// By day a high sun from the right: the right-hand fronts shade part of the street and the cars throw
// their shade sideways, where the post sees it.
glm::quat LightRotation(bool night) {
    // Degrees: pitch turns about X, yaw about Y, and the light shines along its rotated +Z. By day
    // (60, -72) turns (0, 0, 1) into about (-0.48, -0.87, 0.15), steeply down and towards -X.
    float yaw = night ? -35.0f : -72.0f;
    float pitch = night ? 40.0f : 60.0f;
    return glm::quat(glm::radians(glm::vec3(pitch, yaw, 0)));
}

engine::GameObject& MeshObject(const char* name, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, bool collider) {
    auto& object = engine::GameObject::Create(name);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.castShadows = false; // static shade is baked into the colours
    renderer.SetSharedMaterial(std::move(material));
    if (collider) {
        // The collider reads the mesh here, before the move into the renderer below leaves this
        // pointer null.
        object.AddComponent<engine::MeshCollider>().SetMesh(mesh->positions, mesh->indices);
    }
    renderer.mesh = std::move(mesh);
    return object;
}

void Lights(const RegionPalette& p, bool night, const std::vector<glm::vec3>& lamps) {
    auto& sun = engine::GameObject::Create(night ? "Moon" : "Sun");
    sun.transform().SetRotation(LightRotation(night));
    auto& light = sun.AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = night ? p.moonColor : p.sunColor;
    light.intensity = night ? p.moonIntensity : p.sunIntensity;
    if (!night) {
        return;
    }
    // The renderer shades the nearest few lamps; the rest of their pools are baked.
    std::vector<glm::vec3> nearest = lamps;
    std::sort(nearest.begin(), nearest.end(),
              [](glm::vec3 a, glm::vec3 b) { return glm::length(a) < glm::length(b); });
    // The min keeps a short list as it is: a plain resize to MaxPointLights would pad it with
    // positions where no lamp stands.
    nearest.resize(std::min<std::size_t>(nearest.size(), engine::Light::MaxPointLights));
    for (glm::vec3 at : nearest) {
        auto& lamp = engine::GameObject::Create("LampLight");
        lamp.transform().SetPosition(at - glm::vec3(0, 0.4f, 0));
        auto& point = lamp.AddComponent<engine::Light>();
        point.type = engine::LightType::Point;
        point.color = p.lampColor;
        point.intensity = 3.4f;
        point.range = 13; // metres: a pool across the road and onto the fronts
    }
}

// Numbers the points from 0 in layout order and adds them to the collection in that same order, so
// reordering layout.spawns renumbers them.
void SpawnPoints(const StreetLayout& layout) {
    auto& root = engine::GameObject::Create("SpawnPoints");
    auto& collection = root.AddComponent<SpawnPointCollection>();
    int number = 0;
    for (const SpawnSpot& spot : layout.spawns) {
        auto& point = engine::GameObject::Create(spot.name, root.transform());
        point.transform().SetPositionAndRotation(spot.position,
                                                 glm::quat(glm::radians(glm::vec3(0, spot.yaw, 0))));
        point.transform().SetLocalScale(spot.scale);
        auto& control = point.AddComponent<SpawnPointControl>();
        control._spawnPointNumber = number++;
        if (spot.exit) {
            // The exit hangs under the root, beside its spawn point, so the point's rotation and
            // scale do not act on it.
            auto& exit = engine::GameObject::Create(spot.name + "_Exit", root.transform());
            exit.transform().SetPosition(*spot.exit);
            control._destination = engine::Ref<engine::Transform>(&exit.transform());
        }
        collection.spawnPoints.emplace_back(&point.transform());
    }
    for (std::size_t i = 0; i < layout.bossPoints.size(); ++i) {
        auto& point = engine::GameObject::Create("BossPoint" + std::to_string(i), root.transform());
        point.transform().SetPosition(layout.bossPoints[i]);
        // Only the third boss point, index 2, gets true in the last field; with two points or
        // fewer none does.
        collection.spawnPointsBoss.push_back(
            {engine::Ref<engine::Transform>(&point.transform()), {}, i == 2});
    }
}

void BakeNavigation(const engine::Mesh& ground, const std::vector<Occluder>& occluders,
                    const StreetLayout& layout) {
    engine::NavMeshSource source;
    source.AddMesh(ground.positions, ground.indices, glm::mat4(1), true);
    for (const Occluder& box : occluders) {
        // The test is on the box's bottom: centre 2 and half height 1.5 give 0.5, which blocks,
        // while centre 3 and half height 0.5 give 2.5, which leaves the way open below.
        if (box.center.y - box.halfExtents.y < 0.6f) { // only what stands on the ground blocks walking
            source.AddBox(box.center, box.halfExtents, glm::quat(glm::radians(glm::vec3(0, box.yaw, 0))));
        }
    }
    for (glm::vec3 barrel : layout.barrels) {
        // Half of the drum's 0.9 m Height in SceneBarrels.cpp, written here as a number of its
        // own, so the two must change together. Raising the centre by it stands the box on the
        // barrel's position.
        source.AddBox(barrel + glm::vec3(0, 0.45f, 0),
                      glm::vec3(BarrelFootprint / 2, 0.45f, BarrelFootprint / 2), glm::quat(1, 0, 0, 0));
    }
    source.links = layout.jumps;
    // A failed bake is only logged; the objects built before it stay in the scene.
    if (!engine::NavMesh::Get().Bake(source)) {
        engine::Log::Error("{}: the navigation mesh did not bake", layout.name);
    }
}

} // namespace

void BuildRegionScene(const RegionPalette& palette, bool night) {
    ApplyLook(palette, night);
    StreetBuilders builders;
    builders.night = night;
    StreetLayout layout = palette.kind == RegionPalette::Kind::Street ? LayOutStreet(builders, palette)
                                                                      : LayOutPlace(builders, palette);

    SceneMeshBuilder::Bake bake;
    // The light shines along the +Z of its rotation, so the negated vector points back at it.
    // Sharing LightRotation with Lights keeps the baked shade in line with the live light.
    bake.towardLight = -(LightRotation(night) * glm::vec3(0, 0, 1));
    if (night) {
        bake.shadeTint = {0.45f, 0.50f, 0.75f};
        bake.shadeStrength = 0.35f;
        for (glm::vec3 lamp : layout.lamps) {
            // The pool's centre lies 4.6 below its lamp: a lamp at y = 4.6 gets one at y = 0.
            bake.pools.push_back({lamp - glm::vec3(0, 4.6f, 0), palette.lampColor * 1.3f, 7.5f});
        }
    }
    SceneMeshBuilder& ground = layout.ground;
    ground.ShareOccluders(builders.lit);
    auto groundMesh = ground.Build(bake);
    // Taken as a copy of its own, so the navigation bake at the end can use the boxes whatever
    // Build does with the builder.
    std::vector<Occluder> occluders = builders.lit.Occluders();
    auto sceneryMesh = builders.lit.Build(bake);
    auto skylineMesh = layout.skyline.Build(SceneMeshBuilder::Bake{});
    // The parts hold bare pointers, so both meshes must stay alive until Combine returns.
    engine::Mesh::Part parts[] = {{sceneryMesh.get()}, {skylineMesh.get()}};
    auto scenery = engine::Mesh::Combine(parts);
    auto glowMesh = builders.glow.Build(SceneMeshBuilder::Bake{});

    auto lit = std::make_shared<engine::Material>("lit");
    auto glow = std::make_shared<engine::Material>("unlit");
    glow->SetColor("emission", glm::vec4(0.35f, 0.25f, 0.1f, 1));
    // The pointer to the ground mesh is copied, not moved, because the navigation bake still reads
    // it through groundMesh.
    MeshObject("Road", groundMesh, lit, true).tag = "Road";
    // Walls, cars and fences are hard: shots off them throw sparks.
    MeshObject("Scenery", scenery, lit, true).tag = Grimhollow::ShootFromCamera::BulletImpactEffectTag;
    if (!glowMesh->indices.empty()) {
        MeshObject("Glow", glowMesh, glow, false);
    }
    BuildBreakables(palette, layout.breakables);
    BuildBarrels(palette, layout.barrels);
    Lights(palette, night, layout.lamps);
    SpawnPoints(layout);
    auto& post = engine::GameObject::Create("PlayerPost");
    post.transform().SetPosition(layout.post);
    post.AddComponent<PlayerPost>();
    BakeNavigation(*groundMesh, occluders, layout);
}

} // namespace content
