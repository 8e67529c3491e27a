#pragma once

#include "content/scenes/RegionPalette.h"

#include <glm/vec3.hpp>

#include <vector>

namespace content {

/// A breakable wall as placed: the middle of its foot, the direction it runs (degrees about the
/// vertical, 0 along +Z), its length and height in metres.
struct BreakSpot {
    glm::vec3 foot{0};
    float yaw = 0;
    float length = 3;
    float height = 2.1f;
    int wall = 0; ///< palette wall colour
};

/// The place's breakable walls under one "Buildings" root: each in a breakable variant of loose bricks
/// (shown on the highest quality class) and an optimised single mesh that never breaks.
void BuildBreakables(const RegionPalette& palette, const std::vector<BreakSpot>& spots);

} // namespace content
