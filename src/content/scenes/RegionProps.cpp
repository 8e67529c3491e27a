/*
 * Builds props out of boxes, cylinders, frustums and beams in the builder's lit mesh; at night the
 * windows go to its glow mesh instead. Props with a yaw mostly place their parts through a Frame,
 * whose local +z points out of the face. Props that span two points take their yaw from atan2(d.x,
 * d.z), so their length lies along local z. Seeded props draw from their own generator, so a seed
 * repeats its shape, and an added or removed draw changes what is drawn after it.
 */
#include "content/scenes/RegionProps.h"

#include "content/scenes/PropFrame.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace content {

void Beam(SceneMeshBuilder& b, glm::vec3 from, glm::vec3 to, float thickness, glm::vec4 color) {
    glm::vec3 axis = to - from;
    float length = glm::length(axis);
    // Ends that coincide have no direction, and the division below would fill the mesh with
    // invalid numbers.
    if (length < 1e-4f) {
        return;
    }
    axis /= length;
    // The cross product vanishes when both vectors are parallel, so a steep beam switches its
    // helper to the x axis. A crane leg, with axis (0, 1, 0), depends on this.
    glm::vec3 up = std::abs(axis.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 u = glm::normalize(glm::cross(axis, up)) * (thickness / 2);
    glm::vec3 v = glm::normalize(glm::cross(u, axis)) * (thickness / 2);
    // Each row holds a face's outward direction and the neighbour that spans its width. With
    // thickness 0.2, u and v are 0.1 long, so a face lies 0.1 from the axis and reaches 0.1 to
    // either side. Going round in one direction keeps the corner order alike on the four faces.
    const glm::vec3 sides[4][2] = {{u, v}, {v, -u}, {-u, -v}, {-v, u}};
    for (int i = 0; i < 4; ++i) {
        glm::vec3 a = sides[i][0] + sides[i][1], c = sides[i][0] - sides[i][1];
        b.Quad(from + a, to + a, to + c, from + c, sides[i][0], Shade(color, 0.85f + 0.05f * float(i)));
    }
}

void Container(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, int color,
               int stack) {
    Frame f{position, yaw};
    constexpr float L = 6.1f, H = 2.6f, W = 2.44f;
    // stack counts the containers on top of the first one, so 0 gives a single container and 2
    // gives three. The paint index moves on with the level and wraps, so neighbours in a stack
    // differ in colour.
    for (int level = 0; level <= stack; ++level) {
        glm::vec4 paint = Mix(p.cars[static_cast<std::size_t>(color + level) % p.cars.size()], p.rust, 0.25f);
        float y = H * float(level);
        b.lit.Box(f.At(0, y + H / 2, 0), {L, H, W}, Shade(paint, 0.8f), paint, yaw, level == 0);
        for (float x = -L / 2 + 0.4f; x < L / 2 - 0.2f; x += 0.6f) { // ribs
            for (float z : {-W / 2 - 0.03f, W / 2 + 0.03f}) {
                b.lit.Box(f.At(x, y + H / 2, z), {0.22f, H - 0.2f, 0.06f}, Shade(paint, 0.88f), yaw, false);
            }
        }
        b.lit.Box(f.At(L / 2 + 0.03f, y + H / 2, 0), {0.06f, H - 0.1f, W - 0.1f}, Shade(paint, 0.75f), yaw,
                  false);
        for (float z : {-0.5f, 0.5f}) { // door bars
            b.lit.Box(f.At(L / 2 + 0.08f, y + H / 2, z), {0.05f, H - 0.3f, 0.06f}, p.metal, yaw, false);
        }
    }
    // One box stands for the whole stack: with stack 2 it is 7.8 m tall and centred at 3.91 m.
    if (stack > 0) {
        b.lit.AddOccluder(f.At(0, H * (float(stack) + 1) / 2 + 0.01f, 0), {L, H * float(stack + 1), W}, yaw);
    }
}

void CarPile(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, int layers,
             unsigned seed) {
    engine::Random r(seed);
    Frame f{position, yaw};
    float y = 0;
    for (int i = 0; i < layers; ++i) {
        float h = r.Range(0.7f, 1.0f);
        glm::vec4 paint = Mix(p.cars[static_cast<std::size_t>(r.Range(0, 4))], p.rust, r.Range(0.2f, 0.6f));
        float turn = yaw + r.Range(-12.0f, 12.0f);
        // y is the top of the pile so far, so a car rests on the one below whatever heights were
        // drawn: after one of 0.8 m, a car of 0.9 m is centred at 1.25 m.
        glm::vec3 at = f.At(r.Range(-0.3f, 0.3f), y + h / 2, r.Range(-0.3f, 0.3f));
        b.lit.Box(at, {1.9f, h, 4.2f}, paint, Shade(paint, 0.8f), turn, i == 0);
        b.lit.Box(at + glm::vec3(0, h * 0.18f, 0), {1.7f, h * 0.3f, 1.8f}, Shade(p.window, 0.6f), turn,
                  false);
        y += h;
    }
    // Uses the pile's own yaw and centre and leaves out the small turns and shifts of the single
    // cars.
    b.lit.AddOccluder(position + glm::vec3(0, y / 2, 0), {1.9f, y, 4.2f}, yaw);
}

void TireStack(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, int tires) {
    glm::vec4 rubber = Shade(p.metal, 0.25f);
    for (int i = 0; i < tires; ++i) {
        // Tyres are 0.24 m thick but 0.25 m apart, which leaves a thin dark joint, and odd ones
        // shift 3 cm so the stack looks uneven.
        glm::vec3 at = position + glm::vec3(0.03f * float(i % 2), 0.25f * float(i), 0);
        b.lit.Cylinder(at, 0.4f, 0.24f, 10, rubber);
        b.lit.Cylinder(at + glm::vec3(0, 0.24f, 0), 0.2f, 0.005f, 8, Shade(rubber, 0.4f));
    }
    b.lit.AddOccluder(position + glm::vec3(0, 0.125f * float(tires), 0), {0.8f, 0.25f * float(tires), 0.8f},
                      0);
}

void SheetFence(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to, float height) {
    glm::vec3 d = to - from;
    float length = glm::length(d);
    float yaw = glm::degrees(std::atan2(d.x, d.z));
    // Rounding down and then sharing out the length makes sheets at least 1.2 m wide on any run
    // that long: 10 m gives 8 sheets of 1.25 m. The 5 cm added to each below closes the joints.
    int sheets = std::max(1, int(length / 1.2f));
    // Seeding from the start point lets fences differ without a seed argument. The abs matters, as
    // casting a negative float to an unsigned type is undefined.
    engine::Random r(static_cast<std::uint64_t>(std::abs(from.x * 7 + from.z * 13)) + 5);
    for (int i = 0; i < sheets; ++i) {
        glm::vec3 at = glm::mix(from, to, (float(i) + 0.5f) / float(sheets));
        glm::vec4 sheet = Mix(p.metal, p.rust, r.Range(0.1f, 0.7f));
        float h = height * r.Range(0.9f, 1.05f);
        b.lit.Box(at + glm::vec3(0, h / 2, 0), {0.06f, h, length / float(sheets) + 0.05f}, sheet,
                  yaw + r.Range(-2.0f, 2.0f), true);
    }
    for (int i = 0; i <= sheets; i += 2) {
        glm::vec3 at = glm::mix(from, to, float(i) / float(sheets));
        b.lit.Box(at + glm::vec3(0, height / 2, 0), {0.12f, height + 0.2f, 0.12f}, p.wood, yaw, false);
    }
}

void RailFence(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to) {
    glm::vec3 d = to - from;
    float yaw = glm::degrees(std::atan2(d.x, d.z));
    // Counts the spans, not the posts; the loop runs to posts inclusive so that both ends get one.
    // A 10 m fence has 4 spans of 2.5 m and 5 posts.
    int posts = std::max(1, int(glm::length(d) / 2.2f));
    for (int i = 0; i <= posts; ++i) {
        glm::vec3 at = glm::mix(from, to, float(i) / float(posts));
        b.lit.Box(at + glm::vec3(0, 0.55f, 0), {0.14f, 1.1f, 0.14f}, Shade(p.wood, 0.8f),
                  yaw + 3.0f * float(i % 3), false);
    }
    for (float y : {0.45f, 0.9f}) {
        b.lit.Box((from + to) * 0.5f + glm::vec3(0, y, 0), {0.06f, 0.12f, glm::length(d)}, p.wood, yaw,
                  false);
    }
}

// position is the foot of the front wall, and the body runs back from it by size.z. Callers count
// on this: a shed 2 m deep placed on a blind ends 1.2 m before the spawn point behind it.
void Shed(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, glm::vec3 size, int wall,
          bool barn) {
    Frame f{position, yaw};
    // Wraps round, so HutsBehind can pass spot.wall + 1 without a check: index 4 gives walls[0].
    glm::vec4 paint = p.walls[static_cast<std::size_t>(wall) % p.walls.size()];
    b.lit.Box(f.At(0, size.y / 2, -size.z / 2), size, Shade(paint, 0.85f), paint, yaw, true);
    // The quarter turn swaps the axes, so depth comes first and width last; each gets 0.6 m more
    // for the eaves.
    b.lit.Gable(f.At(0, size.y, -size.z / 2), {size.z + 0.6f, 0, size.x + 0.6f}, size.x * 0.3f, p.roof,
                yaw + 90);
    // The door takes 45% of the front up to 4 m: a 4.5 m shed gets about 2 m, a 10 m barn the full
    // 4.
    float door = std::min(size.x * 0.45f, 4.0f);
    b.lit.Box(f.At(0, size.y * 0.35f, 0.04f), {door, size.y * 0.7f, 0.08f}, Shade(p.door, 0.8f), yaw, false);
    if (barn) { // white trim and the cross on the doors
        b.lit.Box(f.At(0, size.y * 0.7f + 0.05f, 0.1f), {door + 0.3f, 0.16f, 0.1f}, p.trim, yaw, false);
        for (float side : {-1.0f, 1.0f}) {
            b.lit.Box(f.At(side * door / 2, size.y * 0.35f, 0.1f), {0.16f, size.y * 0.7f, 0.1f}, p.trim, yaw,
                      false);
            // The sign of side flips both ends, so the two passes draw opposite diagonals and make
            // the cross.
            glm::vec3 low = f.At(side * door / 2, 0.2f, 0.12f),
                      high = f.At(-side * door / 2, size.y * 0.68f, 0.12f);
            Beam(b.lit, low, high, 0.14f, p.trim);
        }
        b.lit.Box(f.At(0, size.y + size.x * 0.12f, 0.05f), {1.0f, 1.0f, 0.1f}, Shade(p.window, 0.6f), yaw,
                  false);
    } else {
        for (float x = -size.x / 2 + 0.5f; x < size.x / 2; x += 1.0f) { // cladding
            b.lit.Box(f.At(x, size.y / 2, 0.02f), {0.08f, size.y, 0.05f}, Shade(paint, 0.75f), yaw, false);
        }
        for (float x : {-size.x * 0.35f, size.x * 0.35f}) {
            // Lit windows belong in the glow mesh by night; by day the same panes are plain dark
            // glass in the lit mesh.
            auto& target = b.night ? b.glow : b.lit;
            target.Box(f.At(x, size.y * 0.65f, 0.05f), {1.0f, 0.8f, 0.06f}, b.night ? p.litWindow : p.window,
                       yaw, false);
        }
    }
}

void Crane(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, float height) {
    Frame f{position, yaw};
    glm::vec4 steel = p.hazard;
    const float half = 1.0f;
    glm::vec3 legs[4] = {f.At(-half, 0, -half), f.At(half, 0, -half), f.At(half, 0, half),
                         f.At(-half, 0, half)};
    for (int i = 0; i < 4; ++i) {
        Beam(b.lit, legs[i], legs[i] + glm::vec3(0, height, 0), 0.2f, steel);
        glm::vec3 next = legs[(i + 1) % 4];
        // Braces fill whole 3 m panels only, so at height 10 they start at 0, 3 and 6 and the top
        // metre stays open.
        for (float y = 0; y + 3 <= height; y += 3) {
            Beam(b.lit, legs[i] + glm::vec3(0, y, 0), next + glm::vec3(0, y + 3, 0), 0.1f,
                 Shade(steel, 0.8f));
        }
    }
    b.lit.AddOccluder(position + glm::vec3(0, height / 2, 0), {2 * half, height, 2 * half}, yaw);
    Beam(b.lit, f.At(0, height + 0.5f, -6), f.At(0, height + 0.5f, 22), 0.6f, steel);
    b.lit.Box(f.At(0, height + 1.3f, -4.5f), {2.2f, 1.6f, 3}, Shade(p.concrete, 0.7f), yaw,
              false);                                                                // counterweight
    b.lit.Box(f.At(0, height - 0.6f, 0.8f), {1.8f, 1.6f, 1.8f}, p.trim, yaw, false); // cab
    // The cable hangs from the jib 16 m out and ends 7 m below height, where the magnet begins.
    // The magnet's underside is at height - 7.6, so a crane lower than that would sink it below
    // its own foot.
    Beam(b.lit, f.At(0, height + 0.2f, 16), f.At(0, height - 7, 16), 0.04f, Shade(p.metal, 0.3f)); // cable
    b.lit.Cylinder(f.At(0, height - 7.6f, 16), 0.7f, 0.5f, 10, Shade(p.metal, 0.5f));              // magnet
}

void Silo(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float radius, float height) {
    b.lit.Cylinder(position, radius, height, 14, p.concrete, false);
    for (float y = 2; y < height; y += 2.5f) {
        b.lit.Cylinder(position + glm::vec3(0, y, 0), radius + 0.04f, 0.12f, 14, Shade(p.metal, 0.8f), false);
    }
    b.lit.Frustum(position + glm::vec3(0, height, 0), radius + 0.1f, 0.3f, radius * 0.7f, 14, p.metal);
    // The box is a little narrower than the drum, 3.6 m against 4 m for radius 2, because a square
    // as wide as the circle would stick out much further at its corners.
    b.lit.AddOccluder(position + glm::vec3(0, height / 2, 0), {radius * 1.8f, height, radius * 1.8f}, 0);
}

void HayBale(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw) {
    glm::vec4 hay = p.sandbag;
    b.lit.Box(position + glm::vec3(0, 0.45f, 0), {1.2f, 0.9f, 0.8f}, Shade(hay, 1.05f), hay, yaw, true);
    Frame f{position, yaw};
    for (float x : {-0.3f, 0.3f}) {
        // The bands are 2 cm larger than the bale in height and depth, so they show 1 cm proud
        // rather than sharing its surface.
        b.lit.Box(f.At(x, 0.45f, 0), {0.04f, 0.92f, 0.82f}, Shade(hay, 0.7f), yaw, false);
    }
}

// Kind 0 is a slab with a cap, 1 a cross, and any other value a tapering pillar on a block.
// position is the foot of the stone, and the plot lies on its +z side, so yaw decides where the
// grave itself falls.
void Grave(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, int kind, bool open) {
    Frame f{position, yaw};
    glm::vec4 stone = Shade(p.concrete, 0.8f + 0.06f * float(kind));
    if (kind == 0) {
        b.lit.Box(f.At(0, 0.5f, 0), {0.7f, 1.0f, 0.16f}, stone, yaw + 3, false);
        b.lit.Cylinder(f.At(0, 0.95f, 0), 0.35f, 0.12f, 8, stone);
    } else if (kind == 1) {
        b.lit.Box(f.At(0, 0.65f, 0), {0.16f, 1.3f, 0.16f}, stone, yaw - 4, false);
        b.lit.Box(f.At(0, 0.95f, 0), {0.7f, 0.16f, 0.16f}, stone, yaw - 4, false);
    } else {
        b.lit.Box(f.At(0, 0.2f, 0), {0.7f, 0.4f, 0.7f}, stone, yaw, false);
        b.lit.Frustum(f.At(0, 0.4f, 0), 0.25f, 0.08f, 1.6f, 4, stone);
    }
    b.lit.AddOccluder(f.At(0, 0.5f, 0), {0.7f, 1.0f, 0.3f}, yaw);
    // The plot before the stone: a mound, or the dark earth thrown open where someone climbed out.
    glm::vec4 earth = Shade(p.bark, open ? 0.45f : 0.9f);
    // The plot runs from 0.25 to 2.15 m before the stone. Open earth is a sheet whose underside is
    // 2 mm off the ground, which keeps it from flickering against the field; a closed grave is a
    // mound 0.16 m high.
    b.lit.Box(f.At(0, open ? 0.012f : 0.08f, 1.2f), {0.9f, open ? 0.02f : 0.16f, 1.9f}, earth, yaw, false);
    if (open) {
        for (float x : {-0.6f, 0.6f}) {
            // yaw + 8 * x turns the two heaps 4.8 degrees in opposite directions, so they do not
            // lie parallel.
            b.lit.Box(f.At(x, 0.12f, 1.2f), {0.35f, 0.24f, 1.8f}, Shade(p.bark, 0.8f), yaw + 8 * x, false);
        }
    }
}

// position is the middle of the front wall at ground level. The body reaches 3.6 m back, while the
// base runs from 0.8 m in front to 3.8 m behind, so a crypt used as a blind has to be shifted to
// leave its spawn point free.
void Crypt(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw) {
    Frame f{position, yaw};
    glm::vec4 stone = p.concrete;
    b.lit.Box(f.At(0, 0.15f, -1.5f), {4.0f, 0.3f, 4.6f}, Shade(stone, 0.8f), yaw, true);
    b.lit.Box(f.At(0, 1.7f, -1.8f), {3.2f, 2.9f, 3.6f}, stone, Shade(stone, 0.9f), yaw, true);
    b.lit.Gable(f.At(0, 3.15f, -1.6f), {4.2f, 0, 3.6f}, 1.1f, Shade(stone, 0.75f), yaw + 90);
    for (float x : {-1.3f, 1.3f}) {
        // Columns stand on the base at 0.3 m and end at 3.15 m, exactly where the body stops and
        // the roof begins; these heights have to change together.
        b.lit.Cylinder(f.At(x, 0.3f, 0.35f), 0.2f, 2.85f, 8, Shade(stone, 1.08f));
    }
    b.lit.Box(f.At(0, 1.2f, 0.02f), {1.2f, 1.8f, 0.1f}, Shade(p.metal, 0.4f), yaw, false);
    b.lit.Box(f.At(0, 2.3f, 0.05f), {1.5f, 0.3f, 0.12f}, Shade(stone, 0.7f), yaw, false);
}

// The nave runs back 16 m from position, and the tower stands before it from z -0.5 to 3.5, biting
// half a metre into the nave so that no gap opens. Door and tower windows are centred at 3.55,
// just proud of that face.
void Chapel(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw) {
    Frame f{position, yaw};
    glm::vec4 stone = p.walls[0], dark = Shade(p.walls[0], 0.8f);
    b.lit.Box(f.At(0, 4, -8), {9, 8, 16}, dark, stone, yaw, true);
    b.lit.Gable(f.At(0, 8, -8), {16.4f, 0, 9.6f}, 4.2f, p.roof, yaw + 90);
    b.lit.Box(f.At(0, 7.5f, 1.5f), {4, 15, 4}, dark, stone, yaw, true); // tower
    b.lit.Frustum(f.At(0, 15, 1.5f), 2.9f, 0.05f, 9, 4, p.roof);
    b.lit.Box(f.At(0, 1.6f, 3.55f), {1.6f, 3.2f, 0.1f}, p.door, yaw, false);
    for (float y : {5.0f, 11.5f}) {
        auto& target = b.night ? b.glow : b.lit;
        target.Box(f.At(0, y, 3.55f), {0.9f, 1.8f, 0.08f}, b.night ? p.litWindow : p.window, yaw, false);
    }
    // Gives five windows a side, at z -14, -10.8, -7.6, -4.4 and -1.2; x 4.55 puts them just
    // outside the wall at 4.5.
    for (float z = -14; z < -1; z += 3.2f) {
        for (float x : {-4.55f, 4.55f}) {
            auto& target = b.night ? b.glow : b.lit;
            target.Box(f.At(x, 4.2f, z), {0.08f, 2.6f, 1.0f}, b.night ? p.litWindow : p.window, yaw, false);
        }
    }
}

void IronFence(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to) {
    glm::vec3 d = to - from;
    float yaw = glm::degrees(std::atan2(d.x, d.z));
    glm::vec4 iron = Shade(p.metal, 0.35f);
    // Each bar costs a box and a spike, so long runs add up: the graveyard's 56 m sides take about
    // 160 bars apiece.
    int bars = std::max(1, int(glm::length(d) / 0.35f));
    for (int i = 0; i <= bars; ++i) {
        glm::vec3 at = glm::mix(from, to, float(i) / float(bars));
        b.lit.Box(at + glm::vec3(0, 0.9f, 0), {0.04f, 1.8f, 0.04f}, iron, yaw, false);
        b.lit.Frustum(at + glm::vec3(0, 1.8f, 0), 0.05f, 0, 0.14f, 4, iron);
    }
    for (float y : {0.2f, 1.6f}) {
        b.lit.Box((from + to) * 0.5f + glm::vec3(0, y, 0), {0.05f, 0.06f, glm::length(d)}, iron, yaw, false);
    }
    // Treats the railing as one solid slab 10 cm thick, gaps included, instead of adding a box for
    // each bar.
    b.lit.AddOccluder((from + to) * 0.5f + glm::vec3(0, 0.9f, 0), {0.1f, 1.8f, glm::length(d)}, yaw);
}

void DeadTree(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float height, unsigned seed) {
    engine::Random r(seed);
    glm::vec4 bark = Shade(p.bark, 0.8f);
    b.lit.Frustum(position, 0.28f, 0.1f, height, 6, bark);
    // Covers the trunk only; branches and twigs are left out.
    b.lit.AddOccluder(position + glm::vec3(0, height / 2, 0), {0.4f, height, 0.4f}, 0);
    for (int i = 0; i < 6; ++i) {
        float y = height * r.Range(0.35f, 0.85f), a = glm::radians(r.Range(0.0f, 360.0f));
        glm::vec3 from = position + glm::vec3(0, y, 0);
        // The sideways part of the direction has length 1, so a branch reaches 1.2 to 2.4 m out
        // while rising by 0.4 to 1.0 of that. Its twig starts at the tip and bends 0.8 radians,
        // about 46 degrees, further round.
        glm::vec3 to = from + glm::vec3(std::sin(a), r.Range(0.4f, 1.0f), std::cos(a)) * r.Range(1.2f, 2.4f);
        Beam(b.lit, from, to, 0.1f, bark);
        glm::vec3 twig = to + glm::vec3(std::sin(a + 0.8f), 0.6f, std::cos(a + 0.8f)) * 0.8f;
        Beam(b.lit, to, twig, 0.05f, bark);
    }
}

// size sets the proportions, not an exact extent: at 3.4 the base radius is 2.04 m and the top is
// at 2.89 m. The foot is sunk 0.1 m so that no edge hovers, and both parts share one side count so
// that their facets match.
void Rock(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float size, unsigned seed) {
    engine::Random r(seed);
    glm::vec4 stone = Shade(Mix(p.concrete, p.walls[3], 0.6f), r.Range(0.75f, 1.0f));
    int sides = r.Range(5, 8);
    b.lit.Frustum(position - glm::vec3(0, 0.1f, 0), size * 0.6f, size * 0.5f, size * 0.5f, sides, stone);
    b.lit.Frustum(position + glm::vec3(0, size * 0.4f, 0), size * 0.5f, size * 0.15f, size * 0.45f, sides,
                  Shade(stone, 1.1f));
    b.lit.AddOccluder(position + glm::vec3(0, size * 0.4f, 0), glm::vec3(size, size * 0.8f, size), 0);
}

void Cliff(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to, float height,
           unsigned seed) {
    engine::Random r(seed);
    glm::vec3 d = to - from;
    float yaw = glm::degrees(std::atan2(d.x, d.z));
    // Blocks are 5.5 m long along the line and overlap on long runs: the mine's 32 m end wall gets
    // 7 of them, 4.57 m apart. That overlap keeps the face closed when a block is turned by up to
    // 14 degrees.
    int blocks = std::max(1, int(glm::length(d) / 4.5f));
    for (int i = 0; i < blocks; ++i) {
        glm::vec3 at = glm::mix(from, to, (float(i) + 0.5f) / float(blocks));
        float h = height * r.Range(0.75f, 1.15f);
        glm::vec4 stone = Shade(p.walls[static_cast<std::size_t>(r.Range(0, 2))], r.Range(0.8f, 1.05f));
        b.lit.Box(at + glm::vec3(0, h / 2, 0), {r.Range(3.0f, 5.0f), h, 5.5f}, Shade(stone, 1.1f), stone,
                  yaw + r.Range(-14.0f, 14.0f), true);
        b.lit.Box(at + glm::vec3(r.Range(-1.0f, 1.0f), h + 0.8f, r.Range(-1.0f, 1.0f)),
                  {r.Range(2.0f, 3.5f), 1.6f, r.Range(2.0f, 3.5f)}, Shade(stone, 0.9f),
                  yaw + r.Range(0.0f, 45.0f), false);
        // The rock has a generator of its own, seeded with seed + i, so the draws inside Rock
        // leave the cliff's sequence untouched.
        Rock(b, p, at + Turn({r.Range(-2.0f, 2.0f), 0, 0}, yaw + 90) * 1.4f, r.Range(0.8f, 1.6f),
             seed + unsigned(i));
    }
}

void Adit(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw) {
    Frame f{position, yaw};
    // The tunnel is no hole but a nearly black box whose front lies 0.1 m behind the middle of the
    // frame. Its colour is fixed, so no palette can lighten it.
    b.lit.Box(f.At(0, 1.5f, -1.2f), {3.2f, 3.0f, 2.2f}, glm::vec4(0.03f, 0.03f, 0.035f, 1), yaw,
              false); // the dark
    glm::vec4 timber = Shade(p.wood, 0.85f);
    for (float x : {-1.7f, 1.7f}) {
        b.lit.Box(f.At(x, 1.6f, 0), {0.35f, 3.2f, 0.35f}, timber, yaw, false);
    }
    b.lit.Box(f.At(0, 3.35f, 0), {4.2f, 0.4f, 0.45f}, timber, yaw, false);
    // The flanks stand 2.6 m to either side, the same distance the mine's Walls leaves open round
    // its side tunnels, and so cover the ends of the cliff.
    b.lit.Box(f.At(-2.6f, 1.8f, -0.2f), {1.6f, 3.6f, 1.2f}, Shade(p.walls[1], 0.8f), yaw + 10, false);
    b.lit.Box(f.At(2.6f, 1.8f, -0.2f), {1.6f, 3.6f, 1.2f}, Shade(p.walls[0], 0.8f), yaw - 8, false);
}

void Track(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to) {
    glm::vec3 d = to - from;
    float yaw = glm::degrees(std::atan2(d.x, d.z));
    float length = glm::length(d);
    // d * (t / length) is a point t metres along, with the first sleeper at 0.4 m and the rest 0.8
    // m apart. When both ends coincide the loop never runs, so nothing is divided by zero.
    for (float t = 0.4f; t < length; t += 0.8f) {
        b.lit.Box(from + d * (t / length) + glm::vec3(0, 0.04f, 0), {1.5f, 0.08f, 0.22f}, Shade(p.wood, 0.7f),
                  yaw, false);
    }
    for (float x : {-0.5f, 0.5f}) {
        // Rails span 0.07 to 0.15 m in height and sleepers end at 0.08, so the rails sit 1 cm into
        // the wood.
        glm::vec3 side = Turn({x, 0.11f, 0}, yaw);
        b.lit.Box((from + to) * 0.5f + side, {0.07f, 0.08f, length}, Shade(p.metal, 0.9f), yaw, false);
    }
}

void MineCart(StreetBuilders& b, const RegionPalette& p, glm::vec3 position, float yaw, bool loaded) {
    Frame f{position, yaw};
    b.lit.Frustum(f.At(0, 0.35f, 0), 0.55f, 0.75f, 0.8f, 4, Mix(p.rust, p.metal, 0.4f));
    b.lit.AddOccluder(f.At(0, 0.75f, 0), {1.1f, 0.8f, 1.1f}, yaw + 45);
    for (float x : {-0.5f, 0.5f}) {
        for (float z : {-0.4f, 0.4f}) {
            b.lit.Box(f.At(x, 0.2f, z), {0.08f, 0.36f, 0.36f}, Shade(p.metal, 0.4f), yaw, false);
        }
    }
    if (loaded) {
        // The ore starts at 1.1 m, 5 cm below the rim at 1.15, so no gap shows round its edge.
        b.lit.Frustum(f.At(0, 1.1f, 0), 0.62f, 0.1f, 0.35f, 6, Mix(p.hazard, p.sandbag, 0.3f)); // ore
    }
}

void Bollard(StreetBuilders& b, const RegionPalette& p, glm::vec3 position) {
    b.lit.Cylinder(position, 0.2f, 0.55f, 8, Shade(p.metal, 0.45f));
    b.lit.Cylinder(position + glm::vec3(0, 0.55f, 0), 0.28f, 0.08f, 8, Shade(p.metal, 0.4f));
}

void Hills(StreetBuilders& b, const RegionPalette& /*p*/, float nearZ, float halfWidth, float height,
           glm::vec4 color, unsigned seed) {
    engine::Random r(seed);
    // Steps are at most 24 m and base radii at least 16, so neighbouring bases overlap along x and
    // the ridge has no break at its foot. The base at y -1 hides the lower rim.
    for (float x = -halfWidth; x < halfWidth; x += r.Range(14.0f, 24.0f)) {
        float radius = r.Range(16.0f, 30.0f);
        glm::vec3 at{x, -1, nearZ + r.Range(0.0f, 30.0f)};
        b.lit.Frustum(at, radius, radius * 0.35f, height * r.Range(0.6f, 1.2f), 10,
                      Shade(color, r.Range(0.85f, 1.1f)));
    }
}

void TreeLine(StreetBuilders& b, const RegionPalette& p, glm::vec3 from, glm::vec3 to, float height,
              unsigned seed) {
    engine::Random r(seed);
    int trees = std::max(1, int(glm::length(to - from) / 2.6f));
    for (int i = 0; i < trees; ++i) {
        glm::vec3 at = glm::mix(from, to, (float(i) + r.Value()) / float(trees));
        float h = height * r.Range(0.75f, 1.2f);
        glm::vec4 leaf = Shade(p.foliage, r.Range(0.6f, 0.9f));
        b.lit.Frustum(at, 0.2f, 0.15f, h * 0.25f, 5, p.bark);
        // The crown starts at 0.2 of the height and the trunk ends at 0.25, so they overlap, and
        // the tip comes out at exactly h.
        b.lit.Frustum(at + glm::vec3(0, h * 0.2f, 0), h * 0.24f, 0.0f, h * 0.8f, 7, leaf);
    }
}

} // namespace content
