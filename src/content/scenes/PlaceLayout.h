#pragma once

#include "content/scenes/RegionProps.h"
#include "content/scenes/StreetLayout.h"

#include <initializer_list>

namespace content {

// Every open place is seen from the post at the origin looking down +Z, and lays out its own lanes,
// cover and landmarks with these: a big prop stands on each blind and its spawn point waits behind it,
// a rise is where zombies climb out of the ground in plain view, and a hurdle is a low obstacle across
// a lane that they climb rather than walk round.

/// Metres a spawn point stands behind its blind, along the line from the post.
inline constexpr float BehindBlind = 3.2f;
/// Degrees about the vertical that turn a prop's local x across the line from the post to `at`.
float Across(glm::vec3 at);
/// Adds the spawn point `name` behind the blind at `blind`, and gives back `blind` for its prop.
glm::vec3 Hide(StreetLayout& l, const char* name, glm::vec3 blind);
/// Adds the spawn point `name` where zombies climb out of the ground, facing the post.
glm::vec3 Rise(StreetLayout& l, const char* name, glm::vec3 at);
/// Adds a jump link over the obstacle at `at`, taken towards the post.
void Hurdle(StreetLayout& l, glm::vec3 at);

/// The open ground: a field fine enough near the post for baked shade to fall across it, coarser
/// beyond the enclosure. Everything is "Road".
void OpenGround(StreetLayout& l, glm::vec4 field);
/// A worn lane on the ground along `points`, `halfWidth` metres each side, in metre steps so that
/// baked shade falls across it as across the field.
void Lane(StreetLayout& l, std::initializer_list<glm::vec3> points, float halfWidth, glm::vec4 colour);

/// A place that is not the street, laid out and dressed by the region's own kind.
StreetLayout LayOutPlace(StreetBuilders& builders, const RegionPalette& palette);

// Each region's layout: its ground and lanes, its blinds and spawn points, cover, barrels, breakable
// wall, hurdles and lamps, the enclosure, the far end and the skyline.
void DressScrapyard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);
void DressDocks(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);
void DressFarm(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);
void DressGraveyard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);
void DressMine(StreetBuilders& b, const RegionPalette& p, StreetLayout& l);

} // namespace content
