#pragma once

#include "content/scenes/RegionProps.h"
#include "content/scenes/StreetLayout.h"

namespace content {

/// Where every open place hides its comers, seen from the post at the origin looking down +Z: a big
/// prop stands on each blind, and its spawn point waits behind it; the rise is where they climb out of
/// the ground in plain view.
struct PlaceBlinds {
    static constexpr glm::vec3 Left{-7, 0, 19};
    static constexpr glm::vec3 Right{7.5f, 0, 15};
    static constexpr glm::vec3 Far{0, 0, 21};
    static constexpr glm::vec3 SideLeft{-11, 0, 9};
    static constexpr glm::vec3 SideRight{11, 0, 11};
    static constexpr glm::vec3 Rise{-2.5f, 0, 14};
    /// Metres a spawn point stands behind its blind, along the line from the post.
    static constexpr float Behind = 3.2f;
    /// Degrees about the vertical that turn a prop's local x across the line from the post to `at`.
    static float Across(glm::vec3 at);
};

/// The open ground: a field fine enough near the post for baked shade to fall across it, coarser
/// beyond the enclosure, and a lane of `lane` down the middle. Everything is "Road".
void OpenGround(StreetLayout& l, glm::vec4 field, glm::vec4 lane, float laneHalfWidth);

/// A place that is not the street: the shared open ground, blinds, post, jumps, barrels and breakable
/// wall, dressed by the region's own kind.
StreetLayout LayOutPlace(StreetBuilders& builders, const RegionPalette& palette);

// Each region's dressing: the ground's colours, the blinds, the enclosure, the far end and skyline.
void DressScrapyard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);
void DressDocks(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);
void DressFarm(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);
void DressGraveyard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);
void DressMine(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);

} // namespace content
