#include "content/scenes/PlaceLayout.h"

#include "content/scenes/PropFrame.h"

#include <algorithm>

namespace content {

float Across(glm::vec3 at) {
    return glm::degrees(std::atan2(at.x, at.z));
}

glm::vec3 Hide(StreetLayout& l, const char* name, glm::vec3 blind) {
    glm::vec3 out = glm::normalize(glm::vec3(blind.x, 0, blind.z));
    float yaw = glm::degrees(std::atan2(-out.x, -out.z));
    l.spawns.push_back({name, blind + out * BehindBlind, yaw, {1.2f, 1.2f, 1.0f}, std::nullopt});
    return blind;
}

glm::vec3 Rise(StreetLayout& l, const char* name, glm::vec3 at) {
    // A scale of no whole height is the entrance that climbs out of the ground.
    l.spawns.push_back({name, at, Across(at) + 180, {0.5f, 0.2f, 0.5f}, std::nullopt});
    return at;
}

void Hurdle(StreetLayout& l, glm::vec3 at) {
    l.jumps.push_back({at + glm::vec3(0, 0, 1.5f), at - glm::vec3(0, 0, 1.5f), 0.6f, false, 1});
}

void OpenGround(StreetLayout& l, glm::vec4 field) {
    // Half-metre cells: the baked shade of props and walls falls across the ground in clean shapes.
    l.ground.Grid({-17, 0, -14}, {17, 0, 48}, 68, 124, field);
    l.ground.Grid({-40, 0, 48}, {40, 0, 80}, 16, 8, Shade(field, 0.95f));
    for (float side : {-1.0f, 1.0f}) {
        l.ground.Grid({side < 0 ? -40.0f : 17.0f, 0, -14}, {side < 0 ? -17.0f : 40.0f, 0, 48}, 6, 12,
                      Shade(field, 0.95f));
    }
}

void Lane(StreetLayout& l, std::initializer_list<glm::vec3> points, float halfWidth, glm::vec4 colour) {
    const glm::vec3* from = points.begin();
    for (const glm::vec3* to = from + 1; to != points.end(); from = to++) {
        glm::vec3 along = *to - *from;
        float length = glm::length(along);
        glm::vec3 side = glm::normalize(glm::vec3(along.z, 0, -along.x)) * halfWidth;
        int steps = std::max(1, int(std::ceil(length)));
        for (int i = 0; i < steps; ++i) {
            // Lifted off the field and overlapping at the bends, so that no seam shows.
            glm::vec3 a = *from + along * (float(i) / float(steps)) + glm::vec3(0, 0.006f, 0);
            glm::vec3 b = *from + along * (float(i + 1) / float(steps)) + glm::vec3(0, 0.006f, 0);
            glm::vec3 over =
                i + 1 == steps ? glm::normalize(along) * std::min(halfWidth, 0.8f) : glm::vec3(0);
            l.ground.Quad(a - side, a + side, b + over + side, b + over - side, {0, 1, 0}, colour);
        }
    }
}

namespace {
// Each breakable wall fronts a hut, its face to the post, so that it reads as a building's wall and a
// breach opens onto the hut behind it. The wall runs along its local z; the hut stands off its face.
void HutsBehind(StreetBuilders& builders, const RegionPalette& palette, const StreetLayout& layout) {
    for (const BreakSpot& spot : layout.breakables) {
        float yaw = spot.yaw + 90;
        glm::vec3 face = Turn({0, 0, 1}, yaw);
        if (glm::dot(face, -spot.foot) < 0) {
            yaw += 180;
            face = -face;
        }
        Shed(builders, palette, spot.foot - face * 0.2f, yaw, {spot.length + 0.6f, spot.height + 0.5f, 2.6f},
             spot.wall + 1, false);
    }
}
} // namespace

StreetLayout LayOutPlace(StreetBuilders& builders, const RegionPalette& palette) {
    StreetLayout layout;
    layout.name = palette.name;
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
    HutsBehind(builders, palette, layout);
    // The lamp heads the dressings ask for: their posts stand beside them, on the far side from the lane.
    for (glm::vec3& lamp : layout.lamps) {
        float side = lamp.x < 0 ? 1.0f : -1.0f;
        lamp = LampPost(builders, palette, {lamp.x - side * 1.4f, 0, lamp.z}, side * 90);
    }
    return layout;
}

} // namespace content
