#include "content/scenes/RegionPalette.h"

namespace content {

RegionPalette MainStreetPalette() {
    RegionPalette palette;
    palette.name = "MainStreet";
    return palette;
}

RegionPalette ScrapyardPalette() {
    RegionPalette p;
    p.name = "Scrapyard";
    p.kind = RegionPalette::Kind::Scrapyard;
    p.walls = {glm::vec4{0.52f, 0.32f, 0.20f, 1}, glm::vec4{0.38f, 0.44f, 0.36f, 1},
               glm::vec4{0.46f, 0.42f, 0.36f, 1}, glm::vec4{0.58f, 0.46f, 0.30f, 1}};
    p.pavement = {0.46f, 0.42f, 0.36f, 1};
    p.asphalt = {0.27f, 0.25f, 0.23f, 1};
    p.dayFog = {0.76f, 0.68f, 0.58f};
    p.dayHorizon = {0.90f, 0.76f, 0.60f};
    p.sunColor = {1.0f, 0.82f, 0.60f};
    return p;
}

RegionPalette DocksPalette() {
    RegionPalette p;
    p.name = "Docks";
    p.kind = RegionPalette::Kind::Docks;
    p.walls = {glm::vec4{0.30f, 0.42f, 0.55f, 1}, glm::vec4{0.28f, 0.50f, 0.50f, 1},
               glm::vec4{0.78f, 0.78f, 0.74f, 1}, glm::vec4{0.72f, 0.56f, 0.30f, 1}};
    p.dayFog = {0.68f, 0.74f, 0.80f};
    p.dayHorizon = {0.78f, 0.84f, 0.88f};
    p.sunColor = {1.0f, 0.92f, 0.80f};
    return p;
}

RegionPalette FarmPalette() {
    RegionPalette p;
    p.name = "Farm";
    p.kind = RegionPalette::Kind::Farm;
    p.walls = {glm::vec4{0.62f, 0.20f, 0.16f, 1}, glm::vec4{0.86f, 0.84f, 0.76f, 1},
               glm::vec4{0.74f, 0.62f, 0.34f, 1}, glm::vec4{0.50f, 0.40f, 0.28f, 1}};
    p.pavement = {0.50f, 0.44f, 0.32f, 1};
    p.asphalt = {0.40f, 0.34f, 0.26f, 1};
    p.foliage = {0.40f, 0.50f, 0.22f, 1};
    return p;
}

RegionPalette GraveyardPalette() {
    RegionPalette p;
    p.name = "Graveyard";
    p.kind = RegionPalette::Kind::Graveyard;
    p.walls = {glm::vec4{0.36f, 0.38f, 0.42f, 1}, glm::vec4{0.46f, 0.46f, 0.44f, 1},
               glm::vec4{0.32f, 0.36f, 0.30f, 1}, glm::vec4{0.52f, 0.50f, 0.46f, 1}};
    p.foliage = {0.24f, 0.32f, 0.20f, 1};
    p.dayFog = {0.62f, 0.64f, 0.66f};
    p.dayHorizon = {0.72f, 0.72f, 0.72f};
    p.sunColor = {0.92f, 0.90f, 0.86f};
    p.sunIntensity = 0.95f;
    return p;
}

RegionPalette MinePalette() {
    RegionPalette p;
    p.name = "Mine";
    p.kind = RegionPalette::Kind::Mine;
    p.walls = {glm::vec4{0.58f, 0.44f, 0.28f, 1}, glm::vec4{0.50f, 0.36f, 0.22f, 1},
               glm::vec4{0.64f, 0.52f, 0.34f, 1}, glm::vec4{0.46f, 0.40f, 0.32f, 1}};
    p.asphalt = {0.44f, 0.36f, 0.26f, 1};
    p.pavement = {0.52f, 0.42f, 0.30f, 1};
    p.dayFog = {0.80f, 0.70f, 0.56f};
    p.dayHorizon = {0.92f, 0.78f, 0.58f};
    return p;
}

} // namespace content
