#include "content/scenes/PlaceLayout.h"

#include "content/scenes/PropFrame.h"

namespace content {
namespace {

using Blinds = PlaceBlinds;

SpawnSpot BehindBlind(const char* name, glm::vec3 blind) {
    glm::vec3 out = glm::normalize(glm::vec3(blind.x, 0, blind.z));
    float yaw = glm::degrees(std::atan2(-out.x, -out.z));
    return {name, blind + out * Blinds::Behind, yaw, {1.2f, 1.2f, 1.0f}, std::nullopt};
}

void Spawns(StreetLayout& l) {
    l.spawns = {BehindBlind("Spawn_BehindLeft", Blinds::Left),
                BehindBlind("Spawn_BehindRight", Blinds::Right),
                BehindBlind("Spawn_BehindFar", Blinds::Far),
                BehindBlind("Spawn_SideLeft", Blinds::SideLeft),
                BehindBlind("Spawn_SideRight", Blinds::SideRight),
                {"Spawn_Rise", Blinds::Rise, 180, {0.5f, 0.2f, 0.5f}, std::nullopt}};
    // Beside the lanes where packs pass, each in plain view of the post.
    l.barrels = {{-4.6f, 0, 10.8f}, {5.0f, 0, 11.8f}, {-3.6f, 0, 18.0f}, {3.4f, 0, 20.4f},
                 {-9.6f, 0, 14.2f}, {9.6f, 0, 7.0f},  {-7.0f, 0, 8.2f}};
    l.breakables = {{{7.0f, 0, 8.6f}, 0, 3.0f, 2.1f, 1}};
    // Two low obstacles across the near lanes, climbed rather than walked round.
    for (float x : {-3.4f, 3.6f}) {
        l.jumps.push_back({{x, 0, 8.2f}, {x, 0, 5.2f}, 0.6f, false, 1});
    }
    for (float z : {6.0f, 16.0f, 27.0f, 34.0f}) {
        l.lamps.push_back({z == 16.0f || z == 34.0f ? 6.4f : -6.4f, 4.7f, z});
    }
}

} // namespace

void OpenGround(StreetLayout& l, glm::vec4 field, glm::vec4 lane, float laneHalfWidth) {
    // Half-metre cells: the baked shade of props and walls falls across the ground in clean shapes.
    l.ground.Grid({-17, 0, -14}, {17, 0, 48}, 68, 124, field);
    l.ground.Grid({-40, 0, 48}, {40, 0, 80}, 16, 8, Shade(field, 0.95f));
    for (float side : {-1.0f, 1.0f}) {
        l.ground.Grid({side < 0 ? -40.0f : 17.0f, 0, -14}, {side < 0 ? -17.0f : 40.0f, 0, 48}, 6, 12,
                      Shade(field, 0.95f));
    }
    if (laneHalfWidth > 0) {
        l.ground.Grid({-laneHalfWidth, 0.006f, -14}, {laneHalfWidth, 0.006f, 48}, 4, 62, lane);
    }
}

float PlaceBlinds::Across(glm::vec3 at) {
    return glm::degrees(std::atan2(at.x, at.z));
}

StreetLayout LayOutPlace(StreetBuilders& builders, const RegionPalette& palette) {
    StreetLayout layout;
    layout.name = palette.name;
    Spawns(layout);
    switch (palette.kind) {
    case RegionPalette::Kind::Scrapyard:
        DressScrapyard(builders, palette, layout);
        break;
    case RegionPalette::Kind::Docks:
        DressDocks(builders, palette, layout);
        break;
    case RegionPalette::Kind::Farm:
        DressFarm(builders, palette, layout);
        break;
    case RegionPalette::Kind::Graveyard:
        DressGraveyard(builders, palette, layout);
        break;
    default:
        DressMine(builders, palette, layout);
        break;
    }
    // The lamp heads the dressings' posts carry: their posts are drawn where the lamps hang.
    for (glm::vec3& lamp : layout.lamps) {
        float side = lamp.x < 0 ? 1.0f : -1.0f;
        lamp = LampPost(builders, palette, {lamp.x - side * 1.4f, 0, lamp.z}, side * 90);
    }
    return layout;
}

} // namespace content
