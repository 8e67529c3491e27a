/*
 * Makes a place's palette by copying the main street's and overwriting the fields that a row of
 * the table holds. PaletteOf finds the row by kind. What a row lacks, such as trim, wood, car
 * paint and the night light, keeps the main street's value.
 */
#include "content/scenes/RegionPalette.h"

#include <algorithm>
#include <iterator>

namespace content {
namespace {

using Kind = RegionPalette::Kind;

/// What sets a place apart from the main street: its fronts, its ground and greenery, and its daylight.
struct Look {
    Kind kind;
    const char* name;
    // Order matters, since props pick walls by index: Chapel is built from walls[0], and StoneWall
    // takes walls[1] with walls[3] for its coping.
    std::array<glm::vec3, 4> walls;
    glm::vec3 pavement, asphalt, foliage;
    glm::vec3 dayFog, dayHorizon, sunColor;
    float sunIntensity;
};

// Rows are filled by position, so values must follow the member order of Look; two swapped colours
// would still compile. The order of the rows themselves is free.
const Look Looks[] = {
    {Kind::Scrapyard,
     "Scrapyard",
     {{{0.52f, 0.32f, 0.20f}, {0.38f, 0.44f, 0.36f}, {0.46f, 0.42f, 0.36f}, {0.58f, 0.46f, 0.30f}}},
     {0.46f, 0.42f, 0.36f},
     {0.27f, 0.25f, 0.23f},
     {0.30f, 0.42f, 0.20f},
     {0.76f, 0.68f, 0.58f},
     {0.90f, 0.76f, 0.60f},
     {1.0f, 0.82f, 0.60f},
     1.15f},
    {Kind::Docks,
     "Docks",
     {{{0.30f, 0.42f, 0.55f}, {0.28f, 0.50f, 0.50f}, {0.78f, 0.78f, 0.74f}, {0.72f, 0.56f, 0.30f}}},
     {0.52f, 0.49f, 0.45f},
     {0.23f, 0.23f, 0.25f},
     {0.30f, 0.42f, 0.20f},
     {0.68f, 0.74f, 0.80f},
     {0.78f, 0.84f, 0.88f},
     {1.0f, 0.92f, 0.80f},
     1.15f},
    {Kind::Farm,
     "Farm",
     {{{0.62f, 0.20f, 0.16f}, {0.86f, 0.84f, 0.76f}, {0.74f, 0.62f, 0.34f}, {0.50f, 0.40f, 0.28f}}},
     {0.50f, 0.44f, 0.32f},
     {0.40f, 0.34f, 0.26f},
     {0.40f, 0.50f, 0.22f},
     {0.74f, 0.72f, 0.70f},
     {0.86f, 0.80f, 0.70f},
     {1.0f, 0.88f, 0.70f},
     1.15f},
    {Kind::Graveyard,
     "Graveyard",
     {{{0.36f, 0.38f, 0.42f}, {0.46f, 0.46f, 0.44f}, {0.32f, 0.36f, 0.30f}, {0.52f, 0.50f, 0.46f}}},
     {0.52f, 0.49f, 0.45f},
     {0.23f, 0.23f, 0.25f},
     {0.24f, 0.32f, 0.20f},
     {0.62f, 0.64f, 0.66f},
     {0.72f, 0.72f, 0.72f},
     {0.92f, 0.90f, 0.86f},
     0.95f},
    {Kind::Mine,
     "Mine",
     {{{0.58f, 0.44f, 0.28f}, {0.50f, 0.36f, 0.22f}, {0.64f, 0.52f, 0.34f}, {0.46f, 0.40f, 0.32f}}},
     {0.52f, 0.42f, 0.30f},
     {0.44f, 0.36f, 0.26f},
     {0.30f, 0.42f, 0.20f},
     {0.80f, 0.70f, 0.56f},
     {0.92f, 0.78f, 0.58f},
     {1.0f, 0.88f, 0.70f},
     1.15f},
};

glm::vec4 Opaque(glm::vec3 c) {
    return {c, 1};
}

} // namespace

RegionPalette MainStreetPalette() {
    RegionPalette palette;
    palette.name = "MainStreet";
    return palette;
}

RegionPalette PaletteOf(Kind kind) {
    RegionPalette p = MainStreetPalette();
    const Look* look =
        std::find_if(std::begin(Looks), std::end(Looks), [kind](const Look& l) { return l.kind == kind; });
    // Street has no row and ends here with the main street's palette. A new kind without a row
    // would too, and its kind field would stay Street, because kind is set only after a match.
    if (look == std::end(Looks)) {
        return p;
    }
    p.kind = kind;
    p.name = look->name;
    // Both arrays hold four colours, so no default wall is left over.
    std::transform(look->walls.begin(), look->walls.end(), p.walls.begin(), Opaque);
    p.pavement = Opaque(look->pavement);
    p.asphalt = Opaque(look->asphalt);
    p.foliage = Opaque(look->foliage);
    p.dayFog = look->dayFog;
    p.dayHorizon = look->dayHorizon;
    p.sunColor = look->sunColor;
    p.sunIntensity = look->sunIntensity;
    return p;
}

} // namespace content
