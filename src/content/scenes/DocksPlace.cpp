#include "content/scenes/PlaceLayout.h"
#include "content/scenes/PropFrame.h"
#include "engine/core/Random.h"

namespace content {
namespace {

constexpr float Quay = 14.5f; // metres right of the post to the quay's edge

// Paved to the quay's edge, with the water beyond; the haul road runs along the quay and a cross road
// between the warehouse doors and the cranes.
void Ground(StreetLayout& l, StreetBuilders& b, const RegionPalette& p) {
    l.ground.Grid({-17, 0, -14}, {Quay, 0, 48}, 63, 124, p.pavement);
    l.ground.Grid({-40, 0, -14}, {-17, 0, 48}, 6, 12, p.pavement);
    l.ground.Grid({-40, 0, 48}, {Quay, 0, 80}, 14, 8, p.pavement);
    Lane(l, {{0, 0, -14}, {0, 0, 6}, {3, 0, 12}, {9.5f, 0, 17}, {10, 0, 48}}, 2.2f, p.asphalt);
    Lane(l, {{-14, 0, 25}, {9, 0, 25}}, 1.8f, p.asphalt);
    for (float z = 0; z < 46; z += 3) { // the haul road's centre line
        l.ground.Quad({10.1f, 0.012f, z}, {9.9f, 0.012f, z}, {9.9f, 0.012f, z + 1.5f},
                      {10.1f, 0.012f, z + 1.5f}, {0, 1, 0}, p.marking);
    }
    glm::vec4 water{0.16f, 0.30f, 0.34f, 1}, stone = Shade(p.concrete, 0.7f);
    b.lit.Quad({Quay, 0, -14}, {Quay, -1.4f, -14}, {Quay, -1.4f, 80}, {Quay, 0, 80}, {1, 0, 0}, stone);
    b.lit.Box({Quay - 0.2f, 0.06f, 33}, {0.4f, 0.12f, 94}, p.hazard, 0, false); // the edge's paint
    b.lit.Quad({Quay, -1.2f, -40}, {Quay, -1.2f, 260}, {300, -1.2f, 260}, {300, -1.2f, -40}, {0, 1, 0},
               water);
    engine::Random r(7);
    for (int i = 0; i < 40; ++i) { // glints and ripples
        glm::vec3 at{r.Range(Quay + 1, 80.0f), -1.19f, r.Range(-10.0f, 120.0f)};
        b.lit.Box(at, {r.Range(1.0f, 4.0f), 0.004f, 0.15f}, Shade(water, 1.5f), r.Range(-10.0f, 10.0f),
                  false);
    }
}

void Quayside(StreetBuilders& b, const RegionPalette& p) {
    for (float z = -10; z < 46; z += 12) { // warehouses along the left
        Shed(b, p, {-16, 0, z + 6}, 90, {11.5f, 8, 10}, int(z / 12 + 4) % 4, false);
    }
    for (float z = -8; z < 46; z += 6) {
        Bollard(b, p, {Quay - 0.6f, 0, z});
    }
    Crane(b, p, {Quay - 2, 0, 34}, -90, 16);
    Crane(b, p, {-4, 0, 46}, 0, 18);
    // A freighter moored across the far end: hull, deck house, funnel.
    b.lit.Box({30, 2, 56}, {60, 7, 12}, Shade(p.walls[0], 0.7f), Shade(p.cars[0], 0.6f), 0, true);
    b.lit.Box({48, 8, 56}, {10, 6, 9}, p.trim, 0, false);
    b.lit.Cylinder({50, 11, 56}, 1.6f, 5, 10, p.cars[0]);
    // The container stacks of the far yard, two and three high.
    Container(b, p, {-9, 0, 40}, 0, 0, 2);
    Container(b, p, {-9, 0, 43}, 0, 3, 1);
    Container(b, p, {0, 0, 38}, 90, 1, 3);
    Container(b, p, {4, 0, 42}, 0, 2, 2);
}

// A stack of pallets, each a deck on three runners, `count` high.
void Pallets(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, float yaw, int count) {
    Frame f{at, yaw};
    for (int i = 0; i < count; ++i) {
        float y = 0.15f * float(i);
        // The decks block walking and cast the baked shade; the runners between them show the gaps.
        b.lit.Box(f.At(0, y + 0.13f, 0), {1.2f, 0.04f, 1.0f}, Shade(p.wood, 1.1f - 0.04f * float(i % 2)), yaw,
                  true);
        for (float z : {-0.45f, 0.0f, 0.45f}) {
            b.lit.Box(f.At(0, y + 0.055f, z), {1.2f, 0.11f, 0.1f}, Shade(p.wood, 0.7f), yaw, false);
        }
    }
}

// Crates at the post; the blinds are container ends and the stack rows, so that packs come out of
// the gaps between them and down the two roads.
void Yard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    Pallets(b, p, {-1.3f, 0, 1.7f}, 4, 6);
    Crate(b, p, {0.1f, 0, 1.6f}, 1.0f, -3);
    Pallets(b, p, {1.5f, 0, 1.7f}, -6, 5);
    Crate(b, p, {-3.2f, 0, 2.2f}, 1.0f, -25);
    Pallets(b, p, {3.2f, 0, 2.3f}, 25, 6);
    for (float x : {-5.4f, -4.4f, -3.4f}) {
        Crate(b, p, {x, 0, 6.2f}, 0.85f, x * 3);
    }
    Hurdle(l, {-4.4f, 0, 6.2f});
    JerseyBarrier(b, p, {4.4f, 0, 7.4f}, 10);
    Hurdle(l, {4.4f, 0, 7.4f});

    Container(b, p, Hide(l, "Spawn_BehindStackLeft", {-6, 0, 16}), Across({-6, 0, 16}), 1, 2);
    Container(b, p, Hide(l, "Spawn_BehindStackMiddle", {1.5f, 0, 20.5f}), Across({1.5f, 0, 20.5f}), 0, 1);
    Container(b, p, Hide(l, "Spawn_BehindQuay", {9.5f, 0, 11.5f}), Across({9.5f, 0, 11.5f}) + 90, 3, 0);
    Shed(b, p, Hide(l, "Spawn_BehindOffice", {-11.5f, 0, 8}), Across({-11.5f, 0, 8}) + 180, {5, 3, 2}, 3,
         false);
    Container(b, p, Hide(l, "Spawn_BehindReefer", {-4.5f, 0, 21}), Across({-4.5f, 0, 21}), 2, 0);
    Rise(l, "Spawn_Hatch", {-1.5f, 0, 12.5f});
    b.lit.Box({-1.5f, 0.01f, 12.5f}, {1.3f, 0.02f, 1.3f}, Shade(p.metal, 0.3f), 10, false); // its hatch
    l.barrels = {{-3.2f, 0, 10.6f}, {2.0f, 0, 9.4f},   {6.6f, 0, 14.0f}, {-8.6f, 0, 12.4f},
                 {7.4f, 0, 22.2f},  {-1.2f, 0, 17.6f}, {5.8f, 0, 24.0f}};
    l.breakables = {{{-8.0f, 0, 4.6f}, 70, 3.0f, 2.1f, 2}}; // the gatehouse's side
    l.lamps = {{-6.4f, 4.7f, 4}, {12.6f, 4.7f, 10}, {12.6f, 4.7f, 26}, {-6.4f, 4.7f, 27}};

    for (glm::vec3 at :
         {glm::vec3{-8, 0, 30}, glm::vec3{6, 0, 31}, glm::vec3{12.5f, 0, 4}, glm::vec3{-12, 0, 16}}) {
        Crate(b, p, at, 1.1f, at.x * 5);
        Crate(b, p, at + glm::vec3(1.2f, 0, 0.2f), 0.8f, at.z);
    }
    Car(b, p, {-6.5f, 0, 32}, 20, 1, true);
    Debris(b, p, {-12, 0, 0}, {12, 0, 40}, 40, 37);
}

} // namespace

void DressDocks(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    Ground(l, b, p);
    Quayside(b, p);
    Yard(b, p, l);
    StreetBuilders far;
    Skyline(far, p, 110, 150, 70, 43);
    for (float z : {70.0f, 95.0f}) { // far cranes over the water
        Crane(far, p, {70, 0, z}, -90, 24);
    }
    l.skyline = std::move(far.lit);
}

} // namespace content
