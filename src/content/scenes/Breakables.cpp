/*
 * Builds each breakable wall twice at the same foot and turn: once as separate brick objects with
 * their own colliders and bodies, once as a single mesh with a single box. Both variants take
 * their grid from the same count and their colour from the same palette entry, so they pass for
 * one wall. All walls hang under one root and share one material, and they exist before the
 * component on that root collects its pieces.
 */
#include "content/scenes/Breakables.h"

#include "battle/environment/BreakableBuilding.h"
#include "battle/environment/BuildingSetUp.h"
#include "battle/environment/ShootConstructionBreak.h"
#include "content/scenes/SceneMeshBuilder.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace content {
namespace {

using Grimhollow::BreakableBuilding;
using Grimhollow::BuildingSetUp;
using Grimhollow::ShootConstructionBreak;

constexpr float Brick = 0.5f, Course = 0.3f, Thickness = 0.35f; // metres

// One brick centred on its origin, lit from above and the street side, darker at the joints.
std::shared_ptr<engine::Mesh> BrickMesh(glm::vec4 colour) {
    SceneMeshBuilder builder;
    glm::vec4 face = glm::vec4(glm::vec3(colour) * 0.92f, 1);
    // The mesh is 2 cm short of its cell in height and length, which leaves the joints open to
    // view, while the piece's collider fills the whole cell.
    builder.Box({0, 0, 0}, {Thickness, Course - 0.02f, Brick - 0.02f}, colour, face, 0, false);
    return builder.Build(SceneMeshBuilder::Bake{});
}

struct Courses {
    int rows;
    int columns;
};

Courses Count(const BreakSpot& spot) {
    // Both casts cut toward zero, so a part course or part brick is dropped: 2 m high and 3.2 m
    // long gives 6 rows and 6 columns.
    return {static_cast<int>(spot.height / Course), static_cast<int>(spot.length / Brick)};
}

// The breakable variant: a brick a piece, each drawn by the wall's combined mesh until it falls.
void BreakVariant(engine::Transform& parent, const RegionPalette& p, const BreakSpot& spot, int index,
                  const std::shared_ptr<engine::Material>& lit) {
    auto& wall = engine::GameObject::Create("Wall" + std::to_string(index) + "_Break", parent);
    wall.transform().SetPositionAndRotation(spot.foot, glm::quat(glm::radians(glm::vec3(0, spot.yaw, 0))));
    wall.AddComponent<engine::MeshRenderer>().castShadows = false;
    // Seeded by the wall's index, so a wall gets the same gaps and shades at every build. An extra
    // draw below would shift those that follow it.
    engine::Random r(97 + static_cast<std::uint64_t>(index));
    // The remainder keeps the index inside the palette: 4 with three colours picks entry 1. The
    // palette needs at least one wall colour.
    glm::vec4 base = p.walls[static_cast<std::size_t>(spot.wall) % p.walls.size()];
    std::shared_ptr<engine::Mesh> shades[3] = {BrickMesh(base),
                                               BrickMesh(base * glm::vec4(0.85f, 0.85f, 0.85f, 1)),
                                               BrickMesh(base * glm::vec4(1.1f, 1.05f, 1.0f, 1))};
    Courses courses = Count(spot);
    for (int row = 0; row < courses.rows; ++row) {
        float offset = row % 2 ? Brick / 2 : 0;
        // Odd courses shift by half a brick and hold one brick less, so they end inside the wall:
        // at 3 m, even rows have brick centres from -1.25 to 1.25 and odd rows from -1 to 1.
        for (int column = 0; column < courses.columns - row % 2; ++column) {
            // A ragged top: the upper courses lose bricks, as a wall half shot away would.
            if (row >= courses.rows - 2 && r.Chance(0.35f)) {
                continue;
            }
            auto& piece = engine::GameObject::Create("Brick", wall.transform());
            float z = -spot.length / 2 + offset + Brick * (static_cast<float>(column) + 0.5f);
            piece.transform().SetLocalPosition({0, Course * (static_cast<float>(row) + 0.5f), z});
            auto& renderer = piece.AddComponent<engine::MeshRenderer>();
            renderer.mesh = shades[r.Range(0, 3)];
            renderer.SetSharedMaterial(lit);
            renderer.castShadows = false;
            renderer.SetEnabled(false); // drawn by the combined mesh while it stands
            piece.AddComponent<engine::BoxCollider>().SetSize({Thickness, Course, Brick});
            auto& body = piece.AddComponent<engine::Rigidbody>();
            body.SetMass(2);
            // A kinematic body ignores gravity, so the brick stays in its place until this is
            // switched off.
            body.SetKinematic(true);
        }
    }
    wall.AddComponent<BreakableBuilding>();
}

// The optimised variant: the same wall as one mesh and one box, which nothing can break.
void OptimizedVariant(engine::Transform& parent, const RegionPalette& p, const BreakSpot& spot, int index,
                      const std::shared_ptr<engine::Material>& lit) {
    auto& wall = engine::GameObject::Create("Wall" + std::to_string(index) + "_Optimized", parent);
    wall.transform().SetPositionAndRotation(spot.foot, glm::quat(glm::radians(glm::vec3(0, spot.yaw, 0))));
    SceneMeshBuilder builder;
    glm::vec4 base = p.walls[static_cast<std::size_t>(spot.wall) % p.walls.size()];
    Courses courses = Count(spot);
    // One course lower than the count, close to the ragged top of the loose variant: 6 rows stand
    // 1.5 m high.
    float height = Course * static_cast<float>(courses.rows - 1);
    builder.Box({0, height / 2, 0}, {Thickness, height, Brick * static_cast<float>(courses.columns)}, base,
                base * glm::vec4(0.92f, 0.92f, 0.92f, 1), 0, false);
    for (int row = 0; row < courses.rows - 1; ++row) { // mortar lines, so it reads as brick too
        // Each line stands 5 mm proud of both faces, or the wall's box would hide it; the last one
        // lies on the top edge.
        builder.Box({0, Course * static_cast<float>(row + 1), 0},
                    {Thickness + 0.01f, 0.02f, Brick * static_cast<float>(courses.columns)},
                    base * glm::vec4(0.7f, 0.7f, 0.7f, 1), 0, false);
    }
    auto& renderer = wall.AddComponent<engine::MeshRenderer>();
    renderer.mesh = builder.Build(SceneMeshBuilder::Bake{});
    renderer.SetSharedMaterial(lit);
    renderer.castShadows = false;
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.SetSize({Thickness, height, Brick * static_cast<float>(courses.columns)});
    box.SetCenter({0, height / 2, 0});
}

} // namespace

void BuildBreakables(const RegionPalette& palette, const std::vector<BreakSpot>& spots) {
    if (spots.empty()) {
        return;
    }
    auto lit = std::make_shared<engine::Material>("lit");
    auto& root = engine::GameObject::Create("Buildings");
    for (std::size_t i = 0; i < spots.size(); ++i) {
        BreakVariant(root.transform(), palette, spots[i], static_cast<int>(i), lit);
        OptimizedVariant(root.transform(), palette, spots[i], static_cast<int>(i), lit);
    }
    root.AddComponent<BuildingSetUp>();
    auto& breaker = root.AddComponent<ShootConstructionBreak>();
    breaker.building = engine::Ref<engine::Transform>(&root.transform());
    // Called once the walls are built and the root is set, as bricks added later would miss this
    // pass.
    breaker.CollectBreakablePieces();
}

} // namespace content
