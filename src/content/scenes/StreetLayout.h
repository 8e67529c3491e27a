#pragma once

#include "content/scenes/Breakables.h"
#include "content/scenes/StreetProps.h"
#include "engine/navigation/OffMeshLink.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

/// A spawn point as placed: its scale sizes the scatter (x across, z along) and its y the entrance.
struct SpawnSpot {
    std::string name;
    glm::vec3 position{0};
    float yaw = 0;
    glm::vec3 scale{1};
    /// Where a goldrush zombie from here leaves the battle; only the goldrush scene sets it.
    std::optional<glm::vec3> exit;
};

/// What composing a street leaves for the scene: the ground and skyline builders, where lamps hang,
/// where zombies come from and where the player stands.
struct StreetLayout {
    std::string name;
    SceneMeshBuilder ground;
    SceneMeshBuilder skyline;
    std::vector<glm::vec3> lamps;
    std::vector<SpawnSpot> spawns;
    std::vector<glm::vec3> bossPoints;
    std::vector<engine::OffMeshLink> jumps;
    std::vector<BreakSpot> breakables;
    std::vector<glm::vec3> barrels; ///< explosive barrels beside the lanes, where a pack walks past
    glm::vec3 post{0};
};

/// A main street seen down its length from a barricaded post: the ground, the fronts on both sides
/// with two alleys, wrecks and barriers in the lanes, a block closing the far end and a skyline.
StreetLayout LayOutStreet(StreetBuilders& builders, const RegionPalette& palette);

} // namespace content
