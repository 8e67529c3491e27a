#pragma once

#include "content/scenes/RegionPalette.h"

namespace content {

/// Composes one environment scene of a street region, seen from the post at the origin looking down
/// +Z: cover in front, lanes to watch, props near, mid and far, buildings closing the view and a
/// skyline in the fog. Builds the lights and the look, the spawn points, the player's post, and bakes
/// the navigation mesh with its jump links.
void BuildRegionScene(const RegionPalette& palette, bool night);

} // namespace content
