#include "content/bosses/BossArena.h"

#include "battle/spawn/SpawnPointCollection.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>

namespace content {

namespace {

using Grimhollow::BossPointType;

constexpr float EyeHeight = 1.6f;  ///< metres of the player's eye above the post at the origin
constexpr float Leap = 5;          ///< metres of an entrance leap towards the eye
constexpr float PointDepth = 2.5f; ///< metres an entrance leap rises on top of that
constexpr int HoleIndex = 2;
constexpr float HoleWidth = 3.2f; ///< metres across the pit, wide enough for the male's shoulders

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
    // The pit is a decal lying on the road, so the place keeps its few draws: a dark disc, soft at its rim.
    auto& pit = engine::GameObject::Create("BossHole", arena.transform());
    pit.transform().SetPositionAndRotation(Stands[HoleIndex] + glm::vec3(0, 0.03f, 0),
                                           glm::quatLookAtLH(glm::vec3(0, -1, 0), glm::vec3(0, 0, 1)));
    auto& sprite = pit.AddComponent<engine::SpriteRenderer>();
    sprite.image = engine::Resources::Load<engine::Image>("blob_shadow.png").get();
    sprite.facing = engine::SpriteFacing::Transform;
    sprite.color = {0.03f, 0.02f, 0.015f, 0.95f};
    sprite.size = {HoleWidth, HoleWidth};
    auto& pivots = arena.AddComponent<BossAppearPoints>();
    pivots.alone = engine::Ref<engine::Transform>(Marker("BossAppear", arena.transform(), AppearAlone));
    pivots.besideWife =
        engine::Ref<engine::Transform>(Marker("TwoBossAppear", arena.transform(), AppearBesideWife));
}

} // namespace content
