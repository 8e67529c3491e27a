/*
 * Builds street scenery by appending coloured boxes, cylinders and frustums to the caller's
 * builders. Props that can be turned set up a Frame from position and yaw, place their parts in
 * local coordinates through At, and hand the yaw on to the boxes as well. Variation comes from a
 * generator seeded inside the call, so a prop's look depends on its arguments and on the order of
 * its draws, not on what was built before it. The glow builder receives only lit panes and lamp
 * glass, and only at night; the rest goes to the lit builder.
 */
#include "content/scenes/StreetProps.h"

#include "content/scenes/PropFrame.h"

#include "engine/core/Random.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace content {
namespace {

// Lays a grid of windows over the front, one row per floor, skipping the ground floor when a shop
// fills it. It goes on drawing from the generator Building has already used, so a draw added or
// removed here or earlier reshuffles the windows that follow.
void Windows(StreetBuilders& b, const RegionPalette& p, const Frame& f, const BuildingSpec& s,
             engine::Random& r) {
    // At least two columns, however narrow the front. A width of 10 gives 10 / 2.6 = 3 columns
    // with a step of 3.33, so the centres fall at -3.33, 0 and 3.33.
    int columns = std::max(2, static_cast<int>(s.width / 2.6f));
    float step = s.width / static_cast<float>(columns);
    for (int floor = s.shop ? 1 : 0; floor < s.floors; ++floor) {
        // y is the bottom edge of the pane, 0.9 above the floor line: floor 1 at a floor height of
        // 3.2 gives 4.1, and the pane, 1.5 tall and centred 0.75 higher, ends at 5.6.
        float y = static_cast<float>(floor) * s.floorHeight + 0.9f;
        for (int c = 0; c < columns; ++c) {
            float x = -s.width / 2 + step * (static_cast<float>(c) + 0.5f);
            bool boarded = r.Chance(0.18f);
            // The short circuit means this draw happens only at night and only for an unboarded
            // window. About 0.82 * 0.22 = 18% of the windows end up lit.
            bool lit = b.night && !boarded && r.Chance(0.22f);
            // Panes catch a little of the sky by day, so the fronts do not read as holes.
            glm::vec4 pane =
                boarded ? p.wood : Mix(p.window, p.skyline, b.night ? 0.1f : 0.25f + 0.3f * r.Value());
            if (boarded) {
                b.lit.Box(f.At(x, y + 0.5f, 0.1f), {1.2f, 0.2f, 0.04f}, Shade(p.wood, 0.8f), f.yaw + 4,
                          false);
            } else {
                // The wall face lies at local z 0 and the pane's front at 0.07. The bars reach
                // 0.10, so they stand proud of the glass instead of sinking into it.
                b.lit.Box(f.At(x, y + 0.95f, 0.08f), {1.1f, 0.06f, 0.04f}, p.trim, f.yaw, false); // mullions
                b.lit.Box(f.At(x, y + 0.75f, 0.08f), {0.06f, 1.5f, 0.04f}, p.trim, f.yaw, false);
            }
            // A lit pane goes into the glow builder instead of the lit one, never into both, or
            // two identical faces would fight for the same depth.
            auto& target = lit ? b.glow : b.lit;
            target.Box(f.At(x, y + 0.75f, 0.03f), {1.1f, 1.5f, 0.08f}, lit ? p.litWindow : pane, f.yaw,
                       false);
            b.lit.Box(f.At(x, y - 0.06f, 0.12f), {1.4f, 0.12f, 0.26f}, p.trim, f.yaw, false);        // sill
            b.lit.Box(f.At(x, y + 1.58f, 0.08f), {1.36f, 0.16f, 0.16f}, p.trim, f.yaw, false);       // lintel
            b.lit.Box(f.At(x - 0.62f, y + 0.75f, 0.06f), {0.1f, 1.5f, 0.12f}, p.trim, f.yaw, false); // jambs
            b.lit.Box(f.At(x + 0.62f, y + 0.75f, 0.06f), {0.1f, 1.5f, 0.12f}, p.trim, f.yaw, false);
            if (!boarded && r.Chance(0.35f)) {
                b.lit.Box(f.At(x, y + 0.2f, 0.28f), {0.9f, 0.5f, 0.5f}, p.metal, f.yaw,
                          false); // air conditioner
            }
        }
    }
}

// Fills the ground floor with a display window left of centre and a door on the right. Heights are
// fixed and ignore floorHeight: the sign board tops out at 3.3, just over the default storey of
// 3.2 and below the first-floor sills.
void ShopFront(StreetBuilders& b, const RegionPalette& p, const Frame& f, const BuildingSpec& s,
               engine::Random& r) {
    // One draw picks the shop's colour; the sign board, the awning and its hanging edge all derive
    // from it, so they match.
    glm::vec4 sign = p.cars[r.Range(0, 4)];
    float w = s.width - 1.2f;
    b.lit.Box(f.At(0, 0.3f, 0.05f), {w, 0.6f, 0.14f}, Shade(p.trim, 0.8f), f.yaw, false); // stall riser
    glm::vec4 display = b.night ? Shade(p.window, 0.7f) : Mix(p.window, p.skyline, 0.4f);
    // Sideways sizes scale with w but the door stays 1.3 wide. For a width of 10, w is 8.8: the
    // display spans -4.0 to 0.84 and the door starts at 2.17. They would touch once w fell to
    // about 2.9.
    b.lit.Box(f.At(-w * 0.18f, 1.6f, 0.02f), {w * 0.55f, 2.0f, 0.06f}, display, f.yaw, false);
    for (float t : {-0.33f, 0.0f, 0.33f}) {
        b.lit.Box(f.At(-w * 0.18f + t * w * 0.55f, 1.6f, 0.07f), {0.08f, 2.0f, 0.06f}, Shade(p.trim, 0.85f),
                  f.yaw, false);
    }
    b.lit.Box(f.At(-w * 0.18f, 0.75f, 0.25f), {w * 0.5f, 0.06f, 0.4f}, p.wood, f.yaw, false); // a crate shelf
    b.lit.Box(f.At(w * 0.32f, 1.25f, 0.02f), {1.3f, 2.5f, 0.06f}, Shade(p.door, 0.5f), f.yaw, false);
    b.lit.Box(f.At(0, 3.0f, 0.12f), {w + 0.4f, 0.6f, 0.22f}, sign, f.yaw, false); // sign board
    // Awning: a slanted slab over the pavement.
    Frame awning{f.At(0, 2.65f, 0.8f), f.yaw};
    // The frame sits 0.8 out from the wall, so the 1.6 deep slab runs from the wall face to 1.6
    // over the pavement. The strip after it hangs from the outer edge, at 0.78 of the slab's half
    // depth of 0.8.
    b.lit.Box(awning.At(0, 0, 0), {w, 0.08f, 1.6f}, Mix(sign, p.trim, 0.35f), f.yaw, false);
    b.lit.Box(awning.At(0, -0.15f, 0.78f), {w, 0.3f, 0.06f}, Shade(sign, 0.8f), f.yaw, false);
}

// Hangs one platform with a rail and two side plates at each floor line above the ground, so a
// single-storey building gets none. The centre sits at 0.22 of the width: for a width of 10 the
// platform covers x 0.9 to 3.5.
void FireEscape(StreetBuilders& b, const RegionPalette& p, const Frame& f, const BuildingSpec& s) {
    for (int floor = 1; floor < s.floors; ++floor) {
        float y = static_cast<float>(floor) * s.floorHeight;
        b.lit.Box(f.At(s.width * 0.22f, y, 0.6f), {2.6f, 0.08f, 1.1f}, p.metal, f.yaw, false);
        b.lit.Box(f.At(s.width * 0.22f, y + 0.5f, 1.12f), {2.6f, 0.05f, 0.05f}, p.metal, f.yaw, false);
        b.lit.Box(f.At(s.width * 0.22f - 1.25f, y + 0.5f, 0.6f), {0.05f, 1.0f, 1.1f}, p.metal, f.yaw, false);
        b.lit.Box(f.At(s.width * 0.22f + 1.25f, y + 0.5f, 0.6f), {0.05f, 1.0f, 1.1f}, p.metal, f.yaw, false);
    }
}

} // namespace

// Assembles a building from the ground up around the middle of its front foot. The body extends
// backwards from local z 0, so a positive z stands out from the front. The roof draws come first,
// then the shop's, then the windows'; keep that order, or existing seeds give different buildings.
// Switching shop on or off also shifts the window pattern, because ShopFront takes a draw.
void Building(StreetBuilders& b, const RegionPalette& p, const BuildingSpec& s) {
    engine::Random r(s.seed);
    Frame f{s.origin, s.yaw};
    float height = static_cast<float>(s.floors) * s.floorHeight;
    // The modulo wraps a wall number past the end of the palette back into range. A negative
    // number becomes a huge unsigned one and also lands in range, though not necessarily on the
    // last colour.
    glm::vec4 wall = p.walls[static_cast<std::size_t>(s.wall) % p.walls.size()];
    b.lit.Box(f.At(0, height / 2, -s.depth / 2), {s.width, height, s.depth}, Shade(wall, 0.9f), wall, f.yaw,
              true);
    // A plinth and floor bands break the height into storeys.
    b.lit.Box(f.At(0, 0.25f, 0.04f), {s.width + 0.05f, 0.5f, 0.1f}, Shade(wall, 0.7f), f.yaw, false);
    for (int floor = 1; floor < s.floors; ++floor) {
        b.lit.Box(f.At(0, static_cast<float>(floor) * s.floorHeight, 0.05f), {s.width + 0.1f, 0.18f, 0.14f},
                  p.trim, f.yaw, false);
    }
    // Cornice and parapet, with roof clutter for the skyline.
    b.lit.Box(f.At(0, height + 0.2f, 0.0f), {s.width + 0.4f, 0.4f, 0.5f}, p.trim, f.yaw, false);
    // This slab covers height + 0.3 to height + 0.8, overlapping the cornice, which ends at height
    // + 0.4. Three floors of 3.2 make a height of 9.6 and a roof top at 10.4.
    b.lit.Box(f.At(0, height + 0.55f, -s.depth / 2), {s.width, 0.5f, s.depth}, p.roof, Shade(wall, 0.8f),
              f.yaw, false);
    if (r.Chance(0.5f)) {
        // The tank stands on the roof top at height + 0.8 and is 1.8 tall, so its gable starts at
        // height + 2.6. Move one and the others must follow.
        b.lit.Cylinder(f.At(-s.width * 0.2f, height + 0.8f, -s.depth * 0.6f), 1.0f, 1.8f, 8, p.wood);
        b.lit.Gable(f.At(-s.width * 0.2f, height + 2.6f, -s.depth * 0.6f), {2.1f, 0, 2.1f}, 0.6f, p.roof,
                    s.yaw);
    }
    if (r.Chance(0.6f)) {
        b.lit.Box(f.At(s.width * 0.25f, height + 1.2f, -s.depth * 0.4f), {1.6f, 1.3f, 1.2f}, p.metal, f.yaw,
                  false);
    }
    if (s.shop) {
        ShopFront(b, p, f, s, r);
    } else {
        b.lit.Box(f.At(0, 1.2f, 0.03f), {1.2f, 2.4f, 0.08f}, p.door, f.yaw, false);
        b.lit.Box(f.At(0, 2.5f, 0.25f), {1.8f, 0.12f, 0.6f}, p.trim, f.yaw, false);
    }
    Windows(b, p, f, s, r);
    if (s.fireEscape) {
        FireEscape(b, p, f, s);
    }
    // Drainpipes at the corners.
    for (float x : {-s.width / 2 + 0.15f, s.width / 2 - 0.15f}) {
        b.lit.Box(f.At(x, height / 2, 0.1f), {0.12f, height, 0.12f}, Shade(p.metal, 0.8f), f.yaw, false);
    }
}

// Builds a car standing on position with its nose towards local +Z, where the headlamps are. The
// colour number wraps round the palette as the wall number does in Building.
void Car(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, int color, bool wrecked) {
    glm::vec4 paint = p.cars[static_cast<std::size_t>(color) % p.cars.size()];
    if (wrecked) {
        // Rust is mixed in before any part is built, so the shades derived from paint below, the
        // buckled hood included, carry it too.
        paint = Mix(paint, p.rust, 0.35f);
    }
    Frame f{position, yaw};
    glm::vec4 glass = wrecked ? Shade(p.window, 0.5f) : p.window;
    b.lit.Box(f.At(0, 0.62f, 0), {1.8f, 0.62f, 4.3f}, paint, Shade(paint, 0.85f), yaw, true);
    b.lit.Box(f.At(0, 1.2f, -0.25f), {1.6f, 0.56f, 2.2f}, Shade(paint, 0.95f), glass, yaw, false);
    // This glass band is 0.02 wider than the cabin but shorter and lower, so it shows 0.01 proud
    // on each side while the cabin's own colour frames it above, below and at the ends.
    b.lit.Box(f.At(0, 1.2f, -0.25f), {1.62f, 0.44f, 1.9f}, glass, yaw, false);
    b.lit.Box(f.At(0, 0.5f, 2.17f), {1.84f, 0.22f, 0.08f}, p.metal, yaw, false); // bumpers
    b.lit.Box(f.At(0, 0.5f, -2.17f), {1.84f, 0.22f, 0.08f}, p.metal, yaw, false);
    for (float x : {-0.62f, 0.62f}) {
        b.lit.Box(f.At(x, 0.72f, 2.16f), {0.32f, 0.16f, 0.05f}, wrecked ? p.metal : p.trim, yaw, false);
        b.lit.Box(f.At(x, 0.75f, -2.16f), {0.32f, 0.14f, 0.05f}, p.cars[0], yaw, false);
    }
    for (float x : {-0.86f, 0.86f}) {
        for (float z : {-1.35f, 1.35f}) {
            // The centre height is half the 0.68 wheel, so the wheels touch the ground; the body
            // starts at 0.31 and hangs between them.
            b.lit.Box(f.At(x, 0.34f, z), {0.26f, 0.68f, 0.68f}, Shade(p.metal, 0.35f), yaw, false);
        }
    }
    if (wrecked) {
        b.lit.Box(f.At(0.2f, 0.95f, 1.4f), {1.2f, 0.1f, 1.1f}, Shade(paint, 0.7f), yaw + 12,
                  false); // buckled hood
    }
}

// Builds an 11 long bus with its windscreen at local +Z. The sides are made in one loop over x, so
// a change to windows, trim or wheels applies to both.
void Bus(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw) {
    Frame f{position, yaw};
    glm::vec4 body = Mix(p.cars[2], p.rust, 0.25f);
    b.lit.Box(f.At(0, 1.65f, 0), {2.5f, 2.7f, 11}, body, Shade(body, 0.9f), yaw, true);
    for (float x : {-1.27f, 1.27f}) {
        for (int i = 0; i < 6; ++i) {
            // Six panes 1.3 long at a pitch of 1.55 leave pillars of 0.25. Their centres run from
            // -4.2 to 3.55, which keeps the last pane inside the body's end at 5.5.
            b.lit.Box(f.At(x, 2.1f, -4.2f + 1.55f * static_cast<float>(i)), {0.04f, 0.9f, 1.3f}, p.window,
                      yaw, false);
        }
        b.lit.Box(f.At(x, 1.0f, 0), {0.05f, 0.16f, 10.8f}, p.trim, yaw, false);
        for (float z : {-3.6f, 3.4f}) {
            b.lit.Box(f.At(x * 0.95f, 0.45f, z), {0.3f, 0.9f, 0.9f}, Shade(p.metal, 0.3f), yaw, false);
        }
    }
    b.lit.Box(f.At(0, 2.2f, 5.51f), {2.2f, 1.1f, 0.04f}, p.window, yaw, false);
    b.lit.Box(f.At(0, 3.05f, 0), {2.3f, 0.1f, 10.6f}, Shade(body, 0.8f), yaw, false);
}

// The arm reaches 1.4 along local +Z, so yaw decides which way the lamp leans. By night the glass
// is warm and goes to the glow builder; by day it is pale and goes to the lit one.
glm::vec3 LampPost(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw) {
    Frame f{position, yaw};
    b.lit.Cylinder(position, 0.16f, 0.5f, 8, Shade(p.metal, 0.7f));
    b.lit.Cylinder(position, 0.08f, 5.2f, 6, p.metal);
    // The occluder stands for the pole alone, from the ground to 5.2; the arm and head are left
    // out of it.
    b.lit.AddOccluder(position + glm::vec3(0, 2.6f, 0), {0.16f, 5.2f, 0.16f}, 0);
    b.lit.Box(f.At(0, 5.1f, 0.7f), {0.08f, 0.08f, 1.4f}, p.metal, yaw, false);
    b.lit.Box(f.At(0, 5.05f, 1.4f), {0.5f, 0.18f, 0.7f}, Shade(p.metal, 0.6f), yaw, false);
    glm::vec4 glass = b.night ? glm::vec4(1.0f, 0.85f, 0.55f, 1) : glm::vec4(0.75f, 0.75f, 0.70f, 1);
    (b.night ? b.glow : b.lit).Box(f.At(0, 4.92f, 1.4f), {0.4f, 0.08f, 0.6f}, glass, yaw, false);
    // The returned point lies under the glass, whose lower face is at 4.88, so a light placed
    // there is outside the head's own boxes.
    return f.At(0, 4.7f, 1.4f);
}

// Stacks rows of bags in a running bond, centred on center and standing on its height. Odd rows
// shift by half a bag and hold one bag fewer, so they stay within the row below.
void SandbagWall(StreetBuilders& b, const RegionPalette& p, glm::vec3 center, float length, int rows,
                 float yaw) {
    Frame f{center, yaw};
    // Seeding from the position gives a wall the same bags each time it is built in the same
    // place. The absolute value matters: converting a negative float to an unsigned integer is
    // undefined. For x -2 and z 1 the sum is -245 and the seed 248.
    engine::Random r(static_cast<std::uint64_t>(std::abs(center.x * 131 + center.z * 17)) + 3);
    const float bag = 0.62f, height = 0.22f;
    for (int row = 0; row < rows; ++row) {
        float offset = row % 2 ? bag / 2 : 0;
        // Only whole bags are laid. A length of 4 gives 6 in even rows and 5 in odd ones, and the
        // remaining 0.28 stays open at the +x end. A length under 0.62 lays none.
        int count = static_cast<int>(length / bag);
        for (int i = 0; i < count - row % 2; ++i) {
            float x = -length / 2 + offset + bag * (static_cast<float>(i) + 0.5f);
            float y = height * (static_cast<float>(row) + 0.5f);
            glm::vec4 cloth = Shade(p.sandbag, 0.85f + 0.25f * r.Value());
            float turn = yaw + r.Range(-6.0f, 6.0f);
            // Bags are made 0.02 larger than their spacing so that neighbours overlap, which hides
            // gaps opened by the random turn.
            b.lit.Bag(f.At(x, y, r.Range(-0.03f, 0.03f)), {bag + 0.02f, height + 0.02f, 0.42f}, cloth, turn);
        }
    }
    // One box covers the whole stack, sized from length and rows and not from the bags actually
    // laid.
    b.lit.AddOccluder(center + glm::vec3(0, height * static_cast<float>(rows) / 2, 0),
                      {length, height * static_cast<float>(rows), 0.4f}, yaw);
}

// Three stacked boxes, 0.62, 0.34 and 0.24 thick, approximate the sloped profile. They overlap
// slightly in height to close the seams, and the hazard patches are 0.02 thicker than the middle
// box so that they show on both faces.
void JerseyBarrier(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw) {
    Frame f{position, yaw};
    b.lit.Box(f.At(0, 0.2f, 0), {3.0f, 0.4f, 0.62f}, p.concrete, yaw, true);
    b.lit.Box(f.At(0, 0.6f, 0), {3.0f, 0.42f, 0.34f}, p.concrete, yaw, false);
    b.lit.Box(f.At(0, 0.86f, 0), {3.0f, 0.12f, 0.24f}, Shade(p.concrete, 0.95f), yaw, false);
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        b.lit.Box(f.At(x, 0.6f, 0), {0.4f, 0.2f, 0.36f}, p.hazard, yaw + 0, false);
    }
}

// Position is the point on the ground under the crate's middle, hence the half size in each
// height. The slats run 0.01 past the top and bottom and straddle the corners, so no face
// coincides with the crate's.
void Crate(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float size, float yaw) {
    Frame f{position, yaw};
    b.lit.Box(f.At(0, size / 2, 0), glm::vec3(size), p.wood, yaw, true);
    glm::vec4 slat = Shade(p.wood, 0.75f);
    for (float x : {-size / 2, size / 2}) {
        b.lit.Box(f.At(x, size / 2, size / 2), {0.08f, size + 0.02f, 0.08f}, slat, yaw, false);
        b.lit.Box(f.At(x, size / 2, -size / 2), {0.08f, size + 0.02f, 0.08f}, slat, yaw, false);
    }
    b.lit.Box(f.At(0, size / 2, size / 2 + 0.01f), {size, 0.1f, 0.04f}, slat, yaw, false);
}

// The hoops have a radius of 0.31 against the barrel's 0.3, just enough to stay visible. The
// occluder is a 0.55 square, a little inside the 0.6 diameter.
void Barrel(StreetBuilders& b, const RegionPalette& p, glm::vec3 position) {
    glm::vec4 color = Mix(p.cars[1], p.rust, 0.3f);
    b.lit.Cylinder(position, 0.3f, 0.9f, 10, color);
    b.lit.Cylinder(position + glm::vec3(0, 0.3f, 0), 0.31f, 0.06f, 10, Shade(color, 0.7f), false);
    b.lit.Cylinder(position + glm::vec3(0, 0.6f, 0), 0.31f, 0.06f, 10, Shade(color, 0.7f), false);
    b.lit.AddOccluder(position + glm::vec3(0, 0.45f, 0), {0.55f, 0.9f, 0.55f}, 0);
}

// The body starts at 0.1 and rests on two skids. The lid is turned 4 degrees against it and starts
// at 1.31, just clear of the body's top at 1.3.
void Dumpster(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw) {
    Frame f{position, yaw};
    glm::vec4 green = Mix(p.cars[3], p.metal, 0.3f);
    b.lit.Box(f.At(0, 0.7f, 0), {2.0f, 1.2f, 1.2f}, Shade(green, 0.6f), green, yaw, true);
    b.lit.Box(f.At(0, 1.36f, -0.1f), {2.05f, 0.1f, 1.1f}, Shade(green, 0.8f), yaw + 4, false);
    for (float x : {-0.8f, 0.8f}) {
        b.lit.Box(f.At(x, 0.06f, 0), {0.12f, 0.12f, 1.0f}, Shade(p.metal, 0.4f), yaw, false);
    }
}

void Hydrant(StreetBuilders& b, const RegionPalette& p, glm::vec3 position) {
    b.lit.Cylinder(position, 0.15f, 0.7f, 8, p.cars[0]);
    b.lit.Cylinder(position + glm::vec3(0, 0.7f, 0), 0.11f, 0.12f, 8, Shade(p.cars[0], 0.8f));
    b.lit.Box(position + glm::vec3(0, 0.5f, 0), {0.46f, 0.1f, 0.1f}, Shade(p.cars[0], 0.8f), 0, false);
}

// Trunk and crown scale with height, but the sideways scatter of the clumps is a fixed 0.9 either
// way, so a small tree looks looser than a tall one.
void Tree(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float height, unsigned seed) {
    engine::Random r(seed);
    b.lit.Frustum(position, 0.22f, 0.12f, height * 0.62f, 7, p.bark);
    b.lit.Box(position + glm::vec3(0, 0.06f, 0), {0.9f, 0.12f, 0.9f}, Shade(p.bark, 0.7f), 0,
              false); // tree pit
    b.lit.AddOccluder(position + glm::vec3(0, height * 0.3f, 0), {0.3f, height * 0.6f, 0.3f}, 0);
    // Clumps of foliage, each a squat double cone, so the crown reads round from every side.
    for (int i = 0; i < 6; ++i) {
        // Clumps cycle through three levels. At a height of 6 these are 3.36, 3.96 and 4.56; the
        // lowest is below the trunk's top at 3.72, so trunk and crown meet. The highest clump ends
        // at about 5.8, just under the requested height.
        float y = height * (0.56f + 0.1f * static_cast<float>(i % 3));
        float radius = height * (i == 0 ? 0.22f : 0.15f);
        glm::vec3 c = position + glm::vec3(r.Range(-0.9f, 0.9f), y, r.Range(-0.9f, 0.9f));
        glm::vec4 leaf = Shade(p.foliage, 0.8f + 0.35f * r.Value());
        b.lit.Frustum(c, radius * 0.6f, radius, radius * 0.45f, 9, Shade(leaf, 0.8f));
        b.lit.Frustum(c + glm::vec3(0, radius * 0.45f, 0), radius, 0.0f, radius * 0.9f, 9, leaf);
        // The box is 1.5 radii wide against a clump 2 radii across, keeping the occluder within
        // the round outline seen from the front.
        b.lit.AddOccluder(c + glm::vec3(0, radius * 0.6f, 0), {radius * 1.5f, radius * 1.3f, radius * 1.5f},
                          0);
    }
}

void PowerPole(StreetBuilders& b, const RegionPalette& p, glm::vec3 position) {
    b.lit.Cylinder(position, 0.14f, 8.5f, 6, p.bark);
    b.lit.Box(position + glm::vec3(0, 7.9f, 0), {2.4f, 0.14f, 0.14f}, p.bark, 0, false);
    b.lit.Box(position + glm::vec3(0, 7.2f, 0), {1.6f, 0.12f, 0.12f}, p.bark, 0, false);
    b.lit.Cylinder(position + glm::vec3(0.5f, 6.4f, 0.2f), 0.22f, 0.6f, 6, p.metal); // transformer
}

void TrafficCone(StreetBuilders& b, const RegionPalette& p, glm::vec3 position) {
    b.lit.Box(position + glm::vec3(0, 0.02f, 0), {0.4f, 0.04f, 0.4f}, p.hazard, 0, false);
    b.lit.Frustum(position + glm::vec3(0, 0.04f, 0), 0.15f, 0.03f, 0.52f, 8, p.hazard);
    b.lit.Frustum(position + glm::vec3(0, 0.26f, 0), 0.1f, 0.08f, 0.08f, 8, p.trim);
}

// The square plate lies partly over the disc. It is 0.06 thick against the disc's 0.02, so where
// they overlap the plate is on top.
void Manhole(StreetBuilders& b, const RegionPalette& p, glm::vec3 position) {
    b.lit.Cylinder(position, 0.5f, 0.02f, 10, Shade(p.metal, 0.45f));
    b.lit.Box(position + glm::vec3(0.7f, 0.03f, 0.3f), {0.9f, 0.06f, 0.9f}, Shade(p.metal, 0.55f), 25, false);
}

// Only x and z of the two corners count; pieces rest on height 0 whatever their y. A count of zero
// or less strews nothing.
void Debris(StreetBuilders& b, const RegionPalette& p, glm::vec3 min, glm::vec3 max, int count,
            unsigned seed) {
    engine::Random r(seed);
    for (int i = 0; i < count; ++i) {
        glm::vec3 at{r.Range(min.x, max.x), 0, r.Range(min.z, max.z)};
        float s = r.Range(0.12f, 0.45f);
        // The nested draw gives half concrete, a quarter wall colour and a quarter wood.
        glm::vec4 color = r.Chance(0.5f) ? p.concrete : (r.Chance(0.5f) ? p.walls[0] : p.wood);
        b.lit.Box(at + glm::vec3(0, s * 0.15f, 0), {s, s * 0.3f, s * r.Range(0.6f, 1.4f)},
                  Shade(color, r.Range(0.7f, 1.0f)), r.Range(0.0f, 180.0f), false);
    }
}

// Approximates a hanging cable by six straight boxes along a parabola.
void Wire(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to) {
    constexpr int Segments = 6;
    float sag = glm::length(to - from) * 0.04f;
    auto at = [&](int i) {
        float t = static_cast<float>(i) / Segments;
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so the cable meets from and to exactly.
        // A span of 20 sags 0.8 at the middle and 0.44 at the first joint.
        return glm::mix(from, to, t) - glm::vec3(0, sag * 4 * t * (1 - t), 0);
    };
    for (int i = 0; i < Segments; ++i) {
        glm::vec3 a = at(i), c = at(i + 1);
        glm::vec3 d = c - a;
        // With x as the first argument the angle is measured from +Z, the box's long axis: a
        // segment along +X gives 90 degrees.
        float yaw = glm::degrees(std::atan2(d.x, d.z));
        // A thin box along the segment, its pitch ignored: at this length the step is not seen.
        b.lit.Box((a + c) * 0.5f, {0.035f, 0.035f, glm::length(d)}, Shade(p.metal, 0.3f), yaw, false);
    }
}

// Scatters 14 loose pieces and then adds two stacked slabs as a core. The core's turn is drawn
// after the loop, so changing the number of pieces changes it too.
void Rubble(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, unsigned seed) {
    engine::Random r(seed);
    for (int i = 0; i < 14; ++i) {
        float s = r.Range(0.25f, 0.7f);
        // A piece is 0.6 s tall, so a centre at 0.3 s rests on the ground; the extra lift of up to
        // 0.3 stays below the core's first top at 0.4.
        glm::vec3 at =
            position + glm::vec3(r.Range(-1.2f, 1.2f), s * 0.3f + r.Range(0.0f, 0.3f), r.Range(-1.5f, 1.5f));
        glm::vec4 color = r.Chance(0.6f) ? p.walls[r.Range(0, 4)] : p.concrete;
        b.lit.Box(at, {s, s * 0.6f, s * r.Range(0.7f, 1.3f)}, Shade(color, r.Range(0.7f, 1.0f)),
                  r.Range(0.0f, 180.0f), false);
    }
    b.lit.Box(position + glm::vec3(0, 0.2f, 0), {2.2f, 0.4f, 2.8f}, Shade(p.concrete, 0.6f),
              r.Range(-10.0f, 10.0f), true);
    b.lit.Box(position + glm::vec3(0.3f, 0.55f, 0.2f), {1.4f, 0.3f, 1.6f}, Shade(p.concrete, 0.7f), 20,
              false);
}

// Fills a band centred on x 0 with blocks from left to right, at depths drawn between nearZ and
// farZ. A half width of zero or less builds nothing.
void Skyline(StreetBuilders& b, const RegionPalette& p, float nearZ, float farZ, float halfWidth,
             unsigned seed) {
    engine::Random r(seed);
    for (float x = -halfWidth; x < halfWidth;) {
        float w = r.Range(8.0f, 16.0f);
        float h = r.Range(16.0f, 40.0f);
        float z = r.Range(nearZ, farZ);
        glm::vec4 color = Shade(p.skyline, r.Range(0.85f, 1.1f));
        b.lit.Box({x + w / 2, h / 2, z}, {w, h, 10}, color, 0, false);
        if (r.Chance(0.4f)) {
            b.lit.Box({x + w / 2 + r.Range(-2.0f, 2.0f), h + 2.5f, z}, {r.Range(1.0f, 3.0f), 5, 1.5f}, color,
                      0, false);
        }
        // Each step moves on by at least 8.5, so the loop ends: a half width of 100 takes 12 to 24
        // blocks. The last one may reach past the right edge, since only its left side is tested.
        x += w + r.Range(0.5f, 2.0f);
    }
}

} // namespace content
