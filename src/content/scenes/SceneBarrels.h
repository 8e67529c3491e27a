#pragma once

#include "content/scenes/RegionPalette.h"

#include <glm/vec3.hpp>

#include <vector>

namespace content {

/// The place's explosive barrels under one "ExplosiveBarrels" manager, with the idle ones parked under
/// its inactive "Unused": each a red drum that bursts into fire, smoke and a flash, and a torn shell.
void BuildBarrels(const RegionPalette& palette, const std::vector<glm::vec3>& spots);

/// Metres: the footprint a barrel keeps clear of walkers, as an obstacle of the navigation mesh.
inline constexpr float BarrelFootprint = 0.7f;

} // namespace content
