/*
 * Points arrows at unseen zombies and thrown boss objects, laying them out afresh each frame. For
 * each group a loop picks the threats that qualify, Point takes the next arrow from that group's
 * list, and PlaceOnEdge finds its spot on the border and slides it off the interface parts to keep
 * clear. A running index ties the steps together: it counts the arrows used, and HideFrom switches
 * off the rest. Arrows are reused, never created here.
 */
#include "ui/hud/Radar.h"

#include "battle/boss/BossObject.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Grimhollow {

namespace {

/// Below this length a direction says nothing about where the threat is (it sits on the camera's axis).
constexpr float NullDirection = 1e-4f;

// Touches the object when its state really changes, since this runs for the arrows each frame.
void SetShown(engine::RectTransform& arrow, bool shown) {
    if (arrow.gameObject().ActiveSelf() != shown) {
        arrow.gameObject().SetActive(shown);
    }
}

} // namespace

glm::vec2 Radar::BorderPoint(glm::vec2 direction, glm::ivec2 screen) {
    int halfWidth = screen.x / 2, halfHeight = screen.y / 2;
    float aspect = screen.y > 0 ? float(screen.x) / float(screen.y) : 1;
    // The first test runs before the division, which keeps a y of zero out of it. On a 1920 by
    // 1080 screen, direction (1, 0.5) has a ratio of 2 against an aspect of 1.78, so it meets a
    // side: s is 1, half is 960, and the point is (1920, 1020).
    bool sides = std::abs(direction.y) <= 0.2f || std::abs(direction.x / direction.y) > aspect;
    float s = sides ? std::abs(1 / direction.x) : std::abs(1 / direction.y);
    float half = float(sides ? halfWidth : halfHeight);
    return {direction.x * s * half + float(halfWidth), direction.y * s * half + float(halfHeight)};
}

bool Radar::Point(Icons& arrows, std::size_t& next, glm::vec3 direction, float angle) {
    if (next >= arrows.size() || glm::length(glm::vec2(direction)) < NullDirection || !arrows[next] ||
        !area) {
        return false;
    }
    // The index moves on once the checks have passed, so a rejected threat uses up no arrow.
    engine::RectTransform& arrow = *arrows[next++];
    SetShown(arrow, true);
    arrow.transform().SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    PlaceOnEdge(arrow, glm::vec2(direction));
    return true;
}

void Radar::PlaceOnEdge(engine::RectTransform& arrow, glm::vec2 direction) const {
    if (!area) {
        return;
    }
    // Placed in the area's own units: the border point of a screen of the area's shape, kept `inset`
    // inside it so that no arrow is cut by the edge.
    glm::vec2 size = area->Size();
    // Capped at half the area, so that the limit below cannot turn negative and the clamp keeps a
    // valid range.
    glm::vec2 margin = glm::min(glm::vec2(inset), size / 2.0f);
    glm::ivec2 pixels{int(size.x), int(size.y)};
    // BorderPoint counts from the bottom left, while anchoredPosition here counts from the centre,
    // hence the subtraction. In a 1000 by 600 area with an inset of 36, direction (1, 0) gives
    // (1000, 300), then (500, 0), clamped to (464, 0).
    glm::vec2 point = BorderPoint(direction, pixels) - size / 2.0f;
    glm::vec2 limit = size / 2.0f - margin;
    point = glm::clamp(point, -limit, limit);
    // An arrow in a corner counts as lying on the side edge and so slides vertically.
    bool alongSide = std::abs(point.x) >= limit.x - 0.5f;
    // A turned arrow's corners reach out to half its diagonal.
    glm::vec2 half = glm::vec2(glm::length(arrow.sizeDelta) / 2);
    arrow.anchoredPosition = SlideClear(point, half, alongSide, limit);
}

glm::vec2 Radar::SlideClear(glm::vec2 point, glm::vec2 half, bool alongSide, glm::vec2 limit) const {
    engine::RectTransform::Placement placed = area->ComputePlacement();
    // On a side edge the arrow may move in y, on the top or bottom edge in x; the other coordinate
    // stays, which keeps it on its edge.
    int axis = alongSide ? 1 : 0;
    // Each slide clears one part; a few rounds settle an arrow between parts close together.
    for (std::size_t round = 0; round <= keepClear.size(); ++round) {
        bool moved = false;
        for (const auto& part : keepClear) {
            if (!part || !part->gameObject().ActiveInHierarchy()) {
                continue;
            }
            engine::UiRect window = part->WindowRect();
            glm::vec2 a = placed.ToLocal({window.x, window.y});
            glm::vec2 b = placed.ToLocal({window.x + window.width, window.y + window.height});
            // Growing the part by the arrow's half size and the clearance reduces the overlap test
            // to a point in a box. Min and max make the result independent of which corner comes
            // out lower after the conversion.
            glm::vec2 lo = glm::min(a, b) - half - clearance, hi = glm::max(a, b) + half + clearance;
            // A point exactly on the grown border counts as clear, so an arrow just slid there is
            // not moved again by the same part.
            if (glm::any(glm::lessThanEqual(point, lo)) || glm::any(glm::greaterThanEqual(point, hi))) {
                continue;
            }
            // To whichever side of the part is nearer and still on the edge.
            float before = lo[axis], after = hi[axis];
            bool beforeFits = before >= -limit[axis], afterFits = after <= limit[axis];
            // With no room on either side the arrow stays where it is for this part.
            if (!beforeFits && !afterFits) {
                continue;
            }
            // If the grown part spans -40 to 80 and the arrow is at 10, the distances are 50 and
            // 70, so it goes to -40. A tie goes to the lower side.
            bool toBefore = beforeFits && (!afterFits || point[axis] - before <= after - point[axis]);
            point[axis] = toBefore ? before : after;
            moved = true;
        }
        if (!moved) {
            break;
        }
    }
    return point;
}

void Radar::HideFrom(Icons& arrows, std::size_t next) {
    for (std::size_t at = next; at < arrows.size(); ++at) {
        if (arrows[at]) {
            SetShown(*arrows[at], false);
        }
    }
}

// Arrows are handed out in the order of activeZombies, not by nearness, until the icons run out.
// Without a spawner or a player the index stays 0 and HideFrom clears the whole group.
void Radar::ShowZombies() {
    std::size_t next = 0;
    auto* spawner = SpawnZombies::Instance();
    auto* player = Player::Instance();
    if (spawner != nullptr && player != nullptr) {
        glm::vec3 post = player->transform().Position();
        for (Zombie* zombie : spawner->activeZombies) {
            if (next >= icons.size()) {
                break;
            }
            if (zombie == nullptr || zombie->isOnScreen || zombie->zombieState != Zombie::ZombieState::Live ||
                glm::distance(zombie->transform().Position(), post) > distance) {
                continue;
            }
            Point(icons, next, zombie->dirOnScreen, zombie->angle);
        }
    }
    HideFrom(icons, next);
}

void Radar::ShowBossObjects(const char* pool, Icons& arrows) {
    std::size_t next = 0;
    auto* pooler = Tolvane::ObjectPooler::Instance();
    const Tolvane::PoolRing* ring = pooler != nullptr ? pooler->GetPoolFromTag(pool) : nullptr;
    if (ring != nullptr) {
        for (const auto& object : ring->Objects()) {
            if (next >= arrows.size()) {
                break;
            }
            // The pool also holds objects that are not in use, so inactive ones are passed over
            // before their component is looked up.
            auto* thrown = object && object->ActiveSelf() ? object->GetComponent<BossObject>() : nullptr;
            if (thrown == nullptr || thrown->isOnScreen || thrown->angle == 0 || thrown->isDestroy) {
                continue;
            }
            Point(arrows, next, thrown->dirOnScreen, thrown->angle);
        }
    }
    HideFrom(arrows, next);
}

// Each pool has its own list of arrows, so a crowded group cannot use up those of another.
void Radar::OnUpdate() {
    ShowZombies();
    ShowBossObjects("BossExplosiveBarrel", iconsBossBarrelObject);
    ShowBossObjects("BossHamLegHasBarrel", iconsBossHasBombObject);
    ShowBossObjects("BossHamLegNormal", iconsBossObject);
}

} // namespace Grimhollow
