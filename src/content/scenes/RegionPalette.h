#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <string>

namespace content {

/// The small set of colours one place is painted with, and the light it is seen in by day and night.
struct RegionPalette {
    /// What the place is made of: each kind lays out its own lanes, cover and landmarks.
    enum class Kind { Street, Scrapyard, Docks, Farm, Graveyard, Mine };
    std::string name;
    Kind kind = Kind::Street;
    glm::vec4 asphalt{0.23f, 0.23f, 0.25f, 1};
    glm::vec4 marking{0.85f, 0.78f, 0.45f, 1};
    glm::vec4 pavement{0.52f, 0.49f, 0.45f, 1};
    glm::vec4 curb{0.62f, 0.60f, 0.56f, 1};
    std::array<glm::vec4, 4> walls{glm::vec4{0.62f, 0.36f, 0.28f, 1}, glm::vec4{0.72f, 0.62f, 0.46f, 1},
                                   glm::vec4{0.42f, 0.47f, 0.44f, 1}, glm::vec4{0.55f, 0.50f, 0.58f, 1}};
    glm::vec4 trim{0.86f, 0.82f, 0.74f, 1};
    glm::vec4 roof{0.30f, 0.27f, 0.26f, 1};
    glm::vec4 window{0.16f, 0.20f, 0.26f, 1};
    glm::vec4 litWindow{0.95f, 0.74f, 0.38f, 1};
    glm::vec4 door{0.33f, 0.22f, 0.16f, 1};
    std::array<glm::vec4, 4> cars{glm::vec4{0.62f, 0.16f, 0.12f, 1}, glm::vec4{0.20f, 0.34f, 0.52f, 1},
                                  glm::vec4{0.82f, 0.72f, 0.30f, 1}, glm::vec4{0.35f, 0.42f, 0.30f, 1}};
    glm::vec4 metal{0.36f, 0.37f, 0.40f, 1};
    glm::vec4 rust{0.50f, 0.30f, 0.18f, 1};
    glm::vec4 wood{0.50f, 0.36f, 0.22f, 1};
    glm::vec4 sandbag{0.62f, 0.56f, 0.40f, 1};
    glm::vec4 concrete{0.66f, 0.65f, 0.62f, 1};
    glm::vec4 foliage{0.30f, 0.42f, 0.20f, 1};
    glm::vec4 bark{0.30f, 0.22f, 0.16f, 1};
    glm::vec4 skyline{0.40f, 0.44f, 0.52f, 1};
    glm::vec4 hazard{0.90f, 0.55f, 0.10f, 1};

    // Daylight.
    glm::vec3 sunColor{1.0f, 0.88f, 0.70f};
    float sunIntensity = 1.15f;
    glm::vec3 dayFog{0.74f, 0.72f, 0.70f};
    glm::vec3 dayZenith{0.32f, 0.50f, 0.78f};
    glm::vec3 dayHorizon{0.86f, 0.80f, 0.70f};
    // Night.
    glm::vec3 moonColor{0.55f, 0.65f, 0.95f};
    float moonIntensity = 0.45f;
    glm::vec3 lampColor{1.0f, 0.70f, 0.38f};
    glm::vec3 nightFog{0.07f, 0.09f, 0.15f};
};

/// The look of the place of `kind`: the main street's brick, sandstone, pale green and dusk-violet under
/// a warm sun; the scrap yard's rust, oxide green and tar; the docks' weathered blue, teal, salt-white and
/// ochre; the farm's barn red, hay and whitewash; the graveyard's slate, moss and bone; the goldrush
/// mine's dusty ochre and timber.
RegionPalette PaletteOf(RegionPalette::Kind kind);
/// The main street's palette, which every other place starts from.
RegionPalette MainStreetPalette();

} // namespace content
