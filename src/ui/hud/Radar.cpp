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

void SetShown(engine::RectTransform& arrow, bool shown) {
    if (arrow.gameObject().ActiveSelf() != shown) {
        arrow.gameObject().SetActive(shown);
    }
}

} // namespace

glm::vec2 Radar::BorderPoint(glm::vec2 direction, glm::ivec2 screen) {
    int halfWidth = screen.x / 2, halfHeight = screen.y / 2;
    float aspect = screen.y > 0 ? float(screen.x) / float(screen.y) : 1;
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
    engine::RectTransform& arrow = *arrows[next++];
    SetShown(arrow, true);
    arrow.transform().SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    // Placed in the area's own units: the border point of a screen of the area's shape, kept `inset`
    // inside it so that no arrow is cut by the edge.
    glm::vec2 size = area->Size();
    glm::vec2 margin = glm::min(glm::vec2(inset), size / 2.0f);
    glm::ivec2 pixels{int(size.x), int(size.y)};
    glm::vec2 point = BorderPoint(glm::vec2(direction), pixels) - size / 2.0f;
    arrow.anchoredPosition = glm::clamp(point, -size / 2.0f + margin, size / 2.0f - margin);
    return true;
}

void Radar::HideFrom(Icons& arrows, std::size_t next) {
    for (std::size_t at = next; at < arrows.size(); ++at) {
        if (arrows[at]) {
            SetShown(*arrows[at], false);
        }
    }
}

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
            auto* thrown = object && object->ActiveSelf() ? object->GetComponent<BossObject>() : nullptr;
            if (thrown == nullptr || thrown->isOnScreen || thrown->angle == 0 || thrown->isDestroy) {
                continue;
            }
            Point(arrows, next, thrown->dirOnScreen, thrown->angle);
        }
    }
    HideFrom(arrows, next);
}

void Radar::OnUpdate() {
    ShowZombies();
    ShowBossObjects("BossExplosiveBarrel", iconsBossBarrelObject);
    ShowBossObjects("BossHamLegHasBarrel", iconsBossHasBombObject);
    ShowBossObjects("BossHamLegNormal", iconsBossObject);
}

} // namespace Grimhollow
