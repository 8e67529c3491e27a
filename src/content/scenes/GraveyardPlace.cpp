#include "content/scenes/PlaceLayout.h"
#include "content/scenes/PropFrame.h"
#include "engine/core/Random.h"

#include <glm/geometric.hpp>

namespace content {
namespace {

using Blinds = PlaceBlinds;

void Hedge(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, float yaw, glm::vec3 size) {
    b.lit.Box(at + glm::vec3(0, size.y / 2, 0), size, Shade(p.foliage, 0.9f), Shade(p.foliage, 0.75f), yaw,
              true);
    b.lit.Box(at + glm::vec3(0, size.y + 0.15f, 0), size * glm::vec3(0.85f, 0.1f, 0.8f),
              Shade(p.foliage, 1.05f), yaw, false);
}

void StoneWall(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, float length, float yaw) {
    b.lit.Box(at + glm::vec3(0, 0.35f, 0), {length, 0.7f, 0.45f}, Shade(p.walls[1], 1.05f), p.walls[1], yaw,
              true);
    b.lit.Box(at + glm::vec3(0, 0.75f, 0), {length + 0.1f, 0.1f, 0.55f}, Shade(p.walls[3], 0.9f), yaw, false);
}

bool Clear(glm::vec3 at, const StreetLayout& l) {
    for (glm::vec3 blind : {Blinds::Left, Blinds::Right, Blinds::Far, Blinds::SideLeft, Blinds::SideRight}) {
        if (glm::distance(at, blind) < 3.5f) {
            return false;
        }
    }
    for (const SpawnSpot& s : l.spawns) {
        if (glm::distance(at, s.position) < 2.5f) {
            return false;
        }
    }
    for (glm::vec3 barrel : l.barrels) {
        if (glm::distance(at, barrel) < 1.8f) {
            return false;
        }
    }
    return std::abs(at.x) > 2.6f && !(at.z < 9 && std::abs(at.x) < 6);
}

void Graves(StreetBuilders& b, const RegionPalette& p, const StreetLayout& l) {
    engine::Random r(13);
    for (float z = 4; z < 38; z += 3.4f) {
        for (float x = -13; x < 13.5f; x += 2.1f) {
            glm::vec3 at{x + r.Range(-0.3f, 0.3f), 0, z + r.Range(-0.3f, 0.3f)};
            if (Clear(at, l) && r.Chance(0.8f)) {
                Grave(b, p, at, 180 + r.Range(-6.0f, 6.0f), r.Range(0, 3), r.Chance(0.12f));
            }
        }
    }
    Grave(b, p, Blinds::Rise + glm::vec3(0, 0, 1.2f), 180, 1, true);
}

void Grounds(StreetBuilders& b, const RegionPalette& p) {
    for (float side : {-1.0f, 1.0f}) {
        IronFence(b, p, {side * 15, 0, -12}, {side * 15, 0, 44});
        Hedge(b, p, {side * 17, 0, 16}, 0, {1.6f, 2.4f, 62});
        for (float z = -8; z < 44; z += 7) {
            DeadTree(b, p, {side * 19.5f, 0, z}, 9, unsigned(z + 40 + side * 10));
        }
    }
    Chapel(b, p, {0, 0, 47}, 180);
    Crypt(b, p, {-9, 0, 38}, 170);
    Crypt(b, p, {9.5f, 0, 37}, 195);
    Crypt(b, p, {-12.5f, 0, 27}, 110);
    for (glm::vec3 at : {glm::vec3{-7, 0, 32}, glm::vec3{8, 0, 28}, glm::vec3{5, 0, 40}}) {
        DeadTree(b, p, at, 7, unsigned(at.x + 50));
    }
}

} // namespace

void DressGraveyard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    OpenGround(l, p.foliage, p.pavement, 1.6f);
    StoneWall(b, p, {0, 0, 1.6f}, 3.6f, 0);
    SandbagWall(b, p, {0, 0.8f, 1.6f}, 3.0f, 1, 0);
    StoneWall(b, p, {-3.2f, 0, 2.2f}, 3, -25);
    StoneWall(b, p, {3.2f, 0, 2.2f}, 3, 25);
    StoneWall(b, p, {-3.4f, 0, 6.7f}, 3, 0);
    StoneWall(b, p, {3.6f, 0, 6.9f}, 3, 4);
    Shed(b, p, Blinds::Left, Blinds::Across(Blinds::Left) + 180, {4, 3.2f, 2}, 0, false);
    Hedge(b, p, Blinds::Right, Blinds::Across(Blinds::Right), {4.5f, 2.8f, 1.2f});
    Hedge(b, p, Blinds::Far, 0, {5, 2.8f, 1.2f});
    glm::vec3 toward = -glm::normalize(Blinds::SideLeft);
    Crypt(b, p, Blinds::SideLeft + toward * 1.6f, Blinds::Across(Blinds::SideLeft) + 180);
    Hedge(b, p, Blinds::SideRight, Blinds::Across(Blinds::SideRight), {4.5f, 2.8f, 1.2f});
    Grounds(b, p);
    Graves(b, p, l);
    StreetBuilders far;
    Hills(far, p, 80, 140, 26, Shade(p.foliage, 0.6f), 8);
    for (float x = -70; x < 70; x += 9) {
        DeadTree(far, p, {x, 0, 70 + 6 * std::sin(x)}, 12, unsigned(x + 100));
    }
    l.skyline = std::move(far.lit);
}

} // namespace content
