#include "content/bosses/BossArena.h"

#include "battle/spawn/SpawnPointCollection.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <memory>

namespace content {

namespace {

using Grimhollow::BossPointType;

constexpr float EyeHeight = 1.6f;  ///< metres of the player's eye above the post at the origin
constexpr float Leap = 5;          ///< metres of an entrance leap towards the eye
constexpr float PointDepth = 2.5f; ///< metres an entrance leap rises on top of that
constexpr int HoleIndex = 2;

/// Where a boss shows itself: two places on the road in front of the wrecked bus, and the hole between
/// the cars. Every one is in the post's view and in reach of its guns.
constexpr std::array<glm::vec3, 3> Stands{{{0.5f, 0, 16.8f}, {-4.2f, 0, 15.5f}, {0, 0, 12.5f}}};
constexpr std::array<glm::vec3, 2> WalkPoints{{{-3.5f, 0, 17.0f}, {2.0f, 0, 17.5f}}};
constexpr glm::vec3 AppearAlone{0, 0, 4.3f}; ///< in front of the sandbags, between the barriers
constexpr glm::vec3 AppearBesideWife{-1.2f, 0, 4.6f};

/// The point below the road from which the entrance leap (5 m towards the eye, 2.5 m up) lands on
/// `stand`; the leap's slope depends on where it starts, so a few rounds settle it.
glm::vec3 HiddenStart(glm::vec3 stand) {
    glm::vec3 eye{0, EyeHeight, 0};
    glm::vec3 start = stand - glm::vec3(0, PointDepth, 0);
    for (int round = 0; round < 8; ++round) {
        start = stand - glm::vec3(0, PointDepth, 0) - Leap * glm::normalize(eye - start);
    }
    return start;
}

/// A dark pit in the road with a ring of broken asphalt round it.
std::shared_ptr<engine::Mesh> HoleMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    constexpr int Sides = 20;
    constexpr float Inner = 1.0f, Outer = 1.45f;
    auto add = [&](glm::vec3 p, glm::vec4 colour) {
        mesh->positions.push_back(p);
        mesh->normals.push_back({0, 1, 0});
        mesh->colors.push_back(colour);
    };
    add({0, 0.02f, 0}, {0.02f, 0.015f, 0.01f, 1});
    for (int i = 0; i < Sides; ++i) {
        float a = 6.2831853f * float(i) / Sides, ragged = 1 + 0.12f * std::sin(7.0f * a);
        glm::vec3 dir{std::cos(a), 0, std::sin(a)};
        add(dir * Inner * ragged + glm::vec3(0, 0.02f, 0), {0.04f, 0.03f, 0.02f, 1});
        add(dir * Outer * ragged + glm::vec3(0, 0.05f, 0), {0.22f, 0.2f, 0.18f, 1});
    }
    for (std::uint32_t i = 0; i < Sides; ++i) {
        std::uint32_t in = 1 + 2 * i, out = in + 1, nextIn = 1 + 2 * ((i + 1) % Sides), nextOut = nextIn + 1;
        mesh->indices.insert(mesh->indices.end(), {0, nextIn, in, in, nextIn, out, out, nextIn, nextOut});
    }
    mesh->MarkChanged();
    return mesh;
}

/// Hands the landing pivots to the player when the arena's scene starts.
class BossAppearPoints : public engine::Component {
public:
    engine::Ref<engine::Transform> alone, besideWife;

protected:
    void OnStart() override {
        if (auto* player = Grimhollow::Player::Instance()) {
            player->pivotBossAppear = alone;
            player->pivotTwoBossAppear = besideWife;
        }
    }
};

engine::Transform& Marker(const std::string& name, engine::Transform& parent, glm::vec3 at) {
    auto& object = engine::GameObject::Create(name, parent);
    object.transform().SetPosition(at);
    return object.transform();
}

} // namespace

void BossArena::Build() {
    auto collection = engine::World::Get().FindObjectOfType<Grimhollow::SpawnPointCollection>(true);
    if (!collection) {
        engine::Log::Error("BossArena: the scene has no spawn points to add the boss points to");
        return;
    }
    auto& arena = engine::GameObject::Create("BossArena");
    collection->spawnPointsBoss.clear();
    for (std::size_t i = 0; i < Stands.size(); ++i) {
        bool hole = int(i) == HoleIndex;
        // A hole's boss stands in it; the others wait below the road, out of sight, for their leap.
        glm::vec3 at = hole ? Stands[i] : HiddenStart(Stands[i]);
        auto& point = Marker("BossPoint" + std::to_string(i), arena.transform(), at);
        collection->spawnPointsBoss.push_back({engine::Ref<engine::Transform>(point), {}, hole});
    }
    collection->spawnPointsBossMove.clear();
    for (std::size_t i = 0; i < WalkPoints.size(); ++i) {
        collection->spawnPointsBossMove.emplace_back(
            Marker("BossWalk" + std::to_string(i), arena.transform(), WalkPoints[i]));
    }
    auto& pit = engine::GameObject::Create("BossHole", arena.transform());
    pit.transform().SetPosition(Stands[HoleIndex]);
    auto& renderer = pit.AddComponent<engine::MeshRenderer>();
    renderer.castShadows = false;
    renderer.SetSharedMaterial(std::make_shared<engine::Material>("lit"));
    renderer.mesh = HoleMesh();
    auto& pivots = arena.AddComponent<BossAppearPoints>();
    pivots.alone = engine::Ref<engine::Transform>(Marker("BossAppear", arena.transform(), AppearAlone));
    pivots.besideWife =
        engine::Ref<engine::Transform>(Marker("TwoBossAppear", arena.transform(), AppearBesideWife));
}

} // namespace content
