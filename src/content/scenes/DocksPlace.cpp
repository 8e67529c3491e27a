#include "content/scenes/PlaceLayout.h"
#include "content/scenes/PropFrame.h"
#include "engine/core/Random.h"

namespace content {
namespace {

using Blinds = PlaceBlinds;
constexpr float Quay = 14.5f; // metres right of the post to the quay's edge

void Ground(StreetLayout& l, StreetBuilders& b, const RegionPalette& p) {
    l.ground.Grid({-17, 0, -14}, {Quay, 0, 48}, 63, 124, p.pavement);
    l.ground.Grid({-40, 0, -14}, {-17, 0, 48}, 6, 12, p.pavement);
    l.ground.Grid({-40, 0, 48}, {Quay, 0, 80}, 14, 8, p.pavement);
    l.ground.Grid({-3, 0.006f, -14}, {3, 0.006f, 48}, 4, 62, p.asphalt);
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
    Crane(b, p, {Quay - 2, 0, 36}, -90, 16);
    Crane(b, p, {-4, 0, 46}, 0, 18);
    // A freighter moored across the far end: hull, deck house, funnel.
    b.lit.Box({30, 2, 56}, {60, 7, 12}, Shade(p.walls[0], 0.7f), Shade(p.cars[0], 0.6f), 0, true);
    b.lit.Box({48, 8, 56}, {10, 6, 9}, p.trim, 0, false);
    b.lit.Cylinder({50, 11, 56}, 1.6f, 5, 10, p.cars[0]);
    Container(b, p, {-9, 0, 40}, 0, 0, 2);
    Container(b, p, {-9, 0, 43}, 0, 3, 1);
    Container(b, p, {2, 0, 42}, 0, 1, 2);
    Container(b, p, {8, 0, 44}, 90, 2, 1);
}

void Yard(StreetBuilders& b, const RegionPalette& p) {
    for (float x : {-1.2f, 0.0f, 1.2f}) {
        Crate(b, p, {x, 0, 1.6f}, 1.0f, x * 4);
    }
    Crate(b, p, {-3.2f, 0, 2.2f}, 1.0f, -25);
    Crate(b, p, {3.2f, 0, 2.2f}, 1.0f, 25);
    for (float x : {-4.4f, -3.4f, -2.4f, 2.6f, 3.6f, 4.6f}) {
        Crate(b, p, {x, 0, 6.7f}, 0.85f, x * 3);
    }
    Container(b, p, Blinds::Left, Blinds::Across(Blinds::Left), 1, 1);
    Container(b, p, Blinds::Right, Blinds::Across(Blinds::Right), 3, 0);
    Container(b, p, Blinds::Far, 0, 0, 1);
    Shed(b, p, Blinds::SideLeft, Blinds::Across(Blinds::SideLeft) + 180, {5, 3, 2}, 3, false);
    Container(b, p, Blinds::SideRight, Blinds::Across(Blinds::SideRight), 2, 0);
    b.lit.Box(Blinds::Rise + glm::vec3(0, 0.01f, 0), {1.3f, 0.02f, 1.3f}, Shade(p.metal, 0.3f), 10,
              false); // hatch
    for (glm::vec3 at :
         {glm::vec3{-8, 0, 28}, glm::vec3{6, 0, 31}, glm::vec3{12, 0, 22}, glm::vec3{-12, 0, 4}}) {
        Crate(b, p, at, 1.1f, at.x * 5);
        Crate(b, p, at + glm::vec3(1.2f, 0, 0.2f), 0.8f, at.z);
    }
    Car(b, p, {-4.5f, 0, 33}, 20, 1, true);
    Debris(b, p, {-12, 0, 0}, {12, 0, 40}, 40, 37);
}

} // namespace

void DressDocks(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    Ground(l, b, p);
    Quayside(b, p);
    Yard(b, p);
    StreetBuilders far;
    Skyline(far, p, 110, 150, 70, 43);
    for (float z : {70.0f, 95.0f}) { // far cranes over the water
        Crane(far, p, {70, 0, z}, -90, 24);
    }
    l.skyline = std::move(far.lit);
}

} // namespace content
