#include "content/scenes/StreetLayout.h"

#include "engine/core/Random.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace content {
namespace {

constexpr float RoadHalf = 5;     // metres from the centre line to the curb
constexpr float FrontLine = 8.5f; // metres from the centre line to the building fronts
constexpr float Curb = 0.15f;     // metres; agents step up up to 0.45
constexpr float Near = -14, Far = 78;

void Ground(StreetLayout& l, const RegionPalette& p) {
    // Cells about a metre across, so the baked shade of cars and walls can fall across the road.
    l.ground.Grid({-RoadHalf, 0, Near}, {RoadHalf, 0, Far}, 10, 92, p.asphalt);
    for (float side : {-1.0f, 1.0f}) {
        float inner = side * RoadHalf, outer = side * (FrontLine + 0.5f);
        glm::vec3 min{std::min(inner, outer), Curb, Near}, max{std::max(inner, outer), Curb, Far};
        l.ground.Grid(min, max, 4, 92, p.pavement);
        l.ground.Quad({inner, 0, Near}, {inner, Curb, Near}, {inner, Curb, Far}, {inner, 0, Far},
                      {-side, 0, 0}, p.curb);
    }
    // Alleys and the cross street, at road level behind low curbs.
    l.ground.Grid({-26, 0.005f, 17}, {-FrontLine - 0.5f, 0.005f, 22}, 16, 5, p.pavement);
    l.ground.Grid({FrontLine + 0.5f, 0.005f, 15}, {26, 0.005f, 20}, 16, 5, p.pavement);
    l.ground.Grid({-40, 0.01f, 58}, {40, 0.01f, 66}, 40, 8, p.asphalt);
}

// Flat marks on a surface at height y: patches, joints and stains that break up the ground.
void Mark(SceneMeshBuilder& b, glm::vec3 center, glm::vec2 size, float yaw, glm::vec4 color) {
    glm::vec3 ax = glm::vec3(std::cos(glm::radians(yaw)), 0, -std::sin(glm::radians(yaw))) * (size.x / 2);
    glm::vec3 az = glm::vec3(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))) * (size.y / 2);
    b.Quad(center - ax - az, center - ax + az, center + ax + az, center + ax - az, {0, 1, 0}, color);
}

void Surface(StreetBuilders& b, const RegionPalette& p) {
    engine::Random r(41);
    for (int i = 0; i < 38; ++i) {
        glm::vec3 at{r.Range(-4.5f, 4.5f), 0.006f, r.Range(-2.0f, 60.0f)};
        // Tar patches: only ever darker than the road, so none reads as a sheet lying on it.
        float shade = r.Range(0.72f, 0.88f);
        Mark(b.lit, at, {r.Range(0.6f, 1.8f), r.Range(0.5f, 2.2f)}, r.Range(-20.0f, 20.0f),
             glm::vec4(glm::vec3(p.asphalt) * shade, 1));
    }
    for (float side : {-1.0f, 1.0f}) {
        float middle = side * (RoadHalf + FrontLine + 0.5f) / 2;
        for (float z = Near; z < Far; z += 1.6f) {
            Mark(b.lit, {middle, Curb + 0.004f, z}, {FrontLine + 0.5f - RoadHalf, 0.05f}, 0,
                 glm::vec4(glm::vec3(p.pavement) * 0.72f, 1));
        }
        for (int i = 0; i < 10; ++i) {
            Mark(b.lit, {side * r.Range(RoadHalf + 0.3f, FrontLine), Curb + 0.006f, r.Range(0.0f, 56.0f)},
                 {r.Range(0.4f, 1.4f), r.Range(0.4f, 1.4f)}, r.Range(0.0f, 90.0f),
                 glm::vec4(glm::vec3(p.pavement) * 0.8f, 1));
        }
    }
}

void Markings(StreetBuilders& b, const RegionPalette& p) {
    Surface(b, p);
    for (float z = Near; z < 56; z += 4) {
        b.lit.Box({0, 0.012f, z}, {0.16f, 0.02f, 2.0f}, p.marking, 0, false);
    }
    for (float x = -4.2f; x <= 4.2f; x += 1.2f) {
        b.lit.Box({x, 0.012f, 55}, {0.6f, 0.02f, 2.8f}, p.trim, 0, false); // crossing
    }
}

void Fronts(StreetBuilders& b, const RegionPalette& p) {
    struct Span {
        float from, to;
        int floors, wall;
        bool escape, shop;
    };
    // Left side, facing +X, with the alley between 17 and 22 m.
    const Span left[] = {{-14, -2, 3, 0, false, true}, {-2, 9, 4, 1, true, true},
                         {9, 17, 3, 2, false, true},   {22, 34, 5, 3, true, false},
                         {34, 46, 3, 0, false, true},  {46, 58, 4, 2, true, true}};
    // Right side, facing -X, with the alley between 15 and 20 m.
    const Span right[] = {{-14, -3, 4, 2, false, true}, {-3, 7, 3, 3, false, true},
                          {7, 15, 4, 0, true, true},    {20, 31, 3, 1, false, true},
                          {31, 44, 5, 2, true, false},  {44, 58, 3, 3, false, true}};
    unsigned seed = 11;
    for (const Span& s : left) {
        Building(b, p,
                 {{-FrontLine, Curb, (s.from + s.to) / 2},
                  90,
                  s.to - s.from,
                  12,
                  s.floors,
                  3.2f,
                  s.wall,
                  seed++,
                  s.escape,
                  s.shop});
    }
    for (const Span& s : right) {
        Building(b, p,
                 {{FrontLine, Curb, (s.from + s.to) / 2},
                  -90,
                  s.to - s.from,
                  12,
                  s.floors,
                  3.2f,
                  s.wall,
                  seed++,
                  s.escape,
                  s.shop});
    }
    // The alleys end in back walls, so no look down them finds the edge of the world.
    Building(b, p, {{-26, 0, 19.5f}, 90, 9, 8, 4, 3.0f, 1, seed++, true, false});
    Building(b, p, {{26, 0, 17.5f}, -90, 9, 8, 4, 3.0f, 3, seed++, false, false});
    // Across the far end, the street turns into a cross street in front of a long block.
    for (int i = 0; i < 5; ++i) {
        float x = -30 + 15.0f * static_cast<float>(i);
        Building(b, p, {{x, 0, 66}, 180, 15, 12, 3 + (i * 7) % 3, 3.2f, i % 4, seed++, i == 2, i != 2});
    }
}

void Cover(StreetBuilders& b, const RegionPalette& p) {
    // The post's own barricade: bags in front, barriers angled at the sides, boxes to lean on.
    SandbagWall(b, p, {0, 0, 1.6f}, 3.6f, 3, 0);
    JerseyBarrier(b, p, {-3.2f, 0, 2.2f}, -25);
    JerseyBarrier(b, p, {3.2f, 0, 2.2f}, 25);
    Crate(b, p, {-2.0f, 0, -0.8f}, 0.8f, 10);
    Crate(b, p, {-2.05f, 0.8f, -0.8f}, 0.6f, 35);
    Barrel(b, p, {2.2f, 0, -0.6f});
    Barrel(b, p, {2.7f, 0, -1.2f}); // with the crates, it closes the way round behind the post
}

void Lanes(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    // Mid-distance wrecks split the street into lanes and hide where zombies come in.
    Car(b, p, {-2.6f, 0, 10}, 18, 0, true);
    Car(b, p, {3.1f, 0, 13.5f}, -170, 1, true);
    Bus(b, p, {0.8f, 0, 21}, 78);
    Car(b, p, {-3.0f, 0, 33}, 5, 2, false);
    Car(b, p, {3.3f, 0, 40}, 180, 3, true);
    Car(b, p, {-2.4f, 0, 49}, -30, 1, true);
    // A broken line of barriers that zombies climb over: each gap in the wall is a jump.
    JerseyBarrier(b, p, {-3.4f, 0, 6.5f}, 0);
    JerseyBarrier(b, p, {3.6f, 0, 7.2f}, 8);
    for (float x : {-3.4f, 3.6f}) {
        l.jumps.push_back({{x, 0, 8.2f}, {x, 0, 5.2f}, 0.6f, false, 1});
    }
    Dumpster(b, p, {-FrontLine + 1.1f, Curb, 15.5f}, 90);
    Dumpster(b, p, {FrontLine - 1.1f, Curb, 21.8f}, -90);
    Crate(b, p, {-12, 0, 21}, 1.0f, 20);
    Crate(b, p, {13, 0, 15.6f}, 0.9f, -15);
    for (float z : {4.0f, 27.0f, 45.0f}) {
        TrafficCone(b, p, {1.2f, 0, z});
    }
    Manhole(b, p, {-1.2f, 0, 16.5f});
    // A pallet stack across the right alley mouth: over it, not round it.
    Crate(b, p, {10.4f, 0, 16.2f}, 0.7f, 5);
    Crate(b, p, {10.4f, 0, 18.8f}, 0.7f, -8);
    l.jumps.push_back({{11.6f, 0, 17.5f}, {9.4f, Curb, 17.5f}, 0.6f, false, 2});
}

void Pavement(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    for (float z : {5.0f, 19.0f, 33.0f, 47.0f}) {
        l.lamps.push_back(LampPost(b, p, {-RoadHalf - 0.6f, Curb, z}, 90));
        l.lamps.push_back(LampPost(b, p, {RoadHalf + 0.6f, Curb, z + 7}, -90));
    }
    const float poles[] = {-6.0f, 28.0f, 52.0f};
    for (float z : poles) {
        PowerPole(b, p, {RoadHalf + 1.2f, Curb, z});
    }
    // Wires sag between the poles and across to the fronts: lines against the sky read as a street.
    for (std::size_t i = 0; i + 1 < std::size(poles); ++i) {
        for (float x : {-1.1f, 0.0f, 1.1f}) {
            Wire(b, p, {RoadHalf + 1.2f + x, 8.0f, poles[i]}, {RoadHalf + 1.2f + x, 8.0f, poles[i + 1]});
        }
    }
    for (float z : poles) {
        Wire(b, p, {RoadHalf + 1.2f, 7.2f, z}, {-FrontLine, 9.0f, z + 4});
    }
    // Rubble where fronts have come down, and a second bag wall someone gave up on.
    for (glm::vec3 at : {glm::vec3{-7.4f, Curb, 29}, glm::vec3{7.3f, Curb, 41}, glm::vec3{-7.2f, Curb, 50}}) {
        Rubble(b, p, at, 13);
    }
    SandbagWall(b, p, {6.6f, Curb, 30.5f}, 2.4f, 2, 90);
    Hydrant(b, p, {-RoadHalf - 0.8f, Curb, 12});
    Hydrant(b, p, {RoadHalf + 0.8f, Curb, 36});
    Tree(b, p, {-RoadHalf - 1.6f, Curb, 27}, 6.5f, 3);
    Tree(b, p, {RoadHalf + 1.6f, Curb, 3}, 6.0f, 5);
    Tree(b, p, {RoadHalf + 1.6f, Curb, 50}, 7.0f, 8);
    Crate(b, p, {6.6f, Curb, 26}, 0.9f, 12);
    Debris(b, p, {-4.5f, 0, 3}, {4.5f, 0, 55}, 45, 17);
    Debris(b, p, {-8, Curb, 0}, {-5.5f, Curb, 55}, 24, 19);
    Debris(b, p, {5.5f, Curb, 0}, {8, Curb, 55}, 24, 23);
}

void Spawns(StreetLayout& l) {
    // Each where a body can appear unseen: round an alley corner, behind the bus, out of the drain,
    // deeper in the alley; all within 25 m of the post, all inside its view.
    l.spawns = {{"Spawn_AlleyLeft", {-12.5f, 0, 19.2f}, 90, {1.5f, 1.2f, 3.5f}},
                {"Spawn_AlleyRight", {12.5f, 0, 17.4f}, -90, {1.5f, 1.2f, 3.5f}},
                {"Spawn_BehindBus", {1.0f, 0, 23.8f}, 180, {5.0f, 1.2f, 1.2f}},
                {"Spawn_Drain", {-1.2f, 0, 16.5f}, 180, {0.4f, 0.2f, 0.4f}},
                {"Spawn_AlleyRightBack", {14.5f, 0, 16.2f}, -90, {1.0f, 1.2f, 1.0f}},
                {"Spawn_AlleyLeftBack", {-14.5f, 0, 17.8f}, 90, {1.0f, 1.2f, 1.0f}}};
    // A half-ruined wall on the right pavement, in plain view of the post: it sheds bricks under fire.
    l.breakables = {{{7.4f, Curb, 10.5f}, 0, 3.0f, 2.1f, 0}};
    // Beside the lanes where the packs funnel: at the alley mouths, by the wrecks, against the bus.
    l.barrels = {{-6.0f, Curb, 13.5f}, {6.6f, Curb, 8.5f},  {-1.0f, 0, 12.0f},  {5.6f, Curb, 12.5f},
                 {0.4f, 0, 15.0f},     {6.2f, Curb, 17.4f}, {-6.8f, Curb, 8.0f}};
}

} // namespace

StreetLayout LayOutStreet(StreetBuilders& builders, const RegionPalette& palette) {
    StreetLayout layout;
    layout.name = palette.name;
    Ground(layout, palette);
    Markings(builders, palette);
    Fronts(builders, palette);
    Cover(builders, palette);
    Lanes(builders, palette, layout);
    Pavement(builders, palette, layout);
    Spawns(layout);
    StreetBuilders far;
    Skyline(far, palette, 95, 130, 80, 29);
    layout.skyline = std::move(far.lit);
    return layout;
}

} // namespace content
