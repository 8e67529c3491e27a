#pragma once

#include "content/scenes/RegionPalette.h"
#include "content/scenes/SceneMeshBuilder.h"

#include <glm/vec3.hpp>

#include <vector>

namespace content {

/// The two builders a place is drawn with: lit scenery, and what glows (lamp glass, lit windows).
struct StreetBuilders {
    SceneMeshBuilder lit;
    SceneMeshBuilder glow;
    bool night = false;
};

/// A street front: `origin` is the middle of its foot on the pavement, `yaw` turns its face (local +Z)
/// towards the street.
struct BuildingSpec {
    glm::vec3 origin{0};
    float yaw = 0;
    float width = 10;
    float depth = 10;
    int floors = 3;
    float floorHeight = 3.2f;
    int wall = 0; ///< palette wall colour
    unsigned seed = 1;
    bool fireEscape = false;
    bool shop = true;
};

void Building(StreetBuilders& b, const RegionPalette& p, const BuildingSpec& spec);
/// A parked or wrecked car; `wrecked` tilts it, breaks its glass and rusts it.
void Car(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, int color, bool wrecked);
void Bus(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw);
/// Returns the world position of its lamp head.
glm::vec3 LampPost(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw);
/// Staggered rows of bags along local x.
void SandbagWall(StreetBuilders& b, const RegionPalette& p, glm::vec3 center, float length, int rows,
                 float yaw);
void JerseyBarrier(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw);
void Crate(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float size, float yaw);
void Barrel(StreetBuilders& b, const RegionPalette& p, glm::vec3 position);
void Dumpster(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw);
void Hydrant(StreetBuilders& b, const RegionPalette& p, glm::vec3 position);
void Tree(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float height, unsigned seed);
void PowerPole(StreetBuilders& b, const RegionPalette& p, glm::vec3 position);
void TrafficCone(StreetBuilders& b, const RegionPalette& p, glm::vec3 position);
void Manhole(StreetBuilders& b, const RegionPalette& p, glm::vec3 position);
/// A sagging cable from `a` to `b`.
void Wire(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to);
/// A heap of broken masonry and bags against a front.
void Rubble(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, unsigned seed);
/// Broken bits strewn over an area.
void Debris(StreetBuilders& b, const RegionPalette& p, glm::vec3 min, glm::vec3 max, int count,
            unsigned seed);
/// Far blocks with roof clutter, melted into the fog.
void Skyline(StreetBuilders& b, const RegionPalette& p, float nearZ, float farZ, float halfWidth,
             unsigned seed);

} // namespace content
