#include "content/scenes/PlaceLayout.h"
#include "content/scenes/PropFrame.h"
#include "engine/core/Random.h"

namespace content {
namespace {

// The yard's fences are walls of flattened wrecks; a hall and a crane close the far end.
void Enclosure(StreetBuilders& b, const RegionPalette& p) {
    for (float side : {-1.0f, 1.0f}) {
        unsigned seed = side < 0 ? 100 : 200;
        for (float z = -12; z < 46; z += 4.4f) {
            CarPile(b, p, {side * 16.0f, 0, z}, side * 4.0f, 3 + int(seed % 2), seed);
            ++seed;
        }
        SheetFence(b, p, {side * 15.0f, 0, 46}, {side * 6.0f, 0, 46}, 3.2f);
    }
    Shed(b, p, {0, 0, 48}, 180, {26, 9, 10}, 2, false);
    Crane(b, p, {10, 0, 36}, -90, 14);
    Container(b, p, {-10, 0, 38}, 10, 1, 2);
    Container(b, p, {-3.5f, 0, 40}, -5, 3, 1);
    CarPile(b, p, {5, 0, 40}, 80, 4, 17);
}

// Tyre ruts from the gate to the crusher hall, forking round the open middle where a boss stands.
void Ruts(StreetLayout& l, const RegionPalette& p) {
    OpenGround(l, p.asphalt);
    Lane(l, {{0, 0, -14}, {0, 0, 7}, {-6, 0, 12}, {-7.5f, 0, 24}, {-4, 0, 42}}, 1.6f, p.pavement);
    Lane(l, {{0, 0, 7}, {5.5f, 0, 12}, {9.5f, 0, 22}, {6, 0, 42}}, 1.6f, p.pavement);
}

// Barriers at the post and across the near lanes; the yard's blinds are its wreck piles, a container
// and the weighbridge office.
void Yard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    SandbagWall(b, p, {0, 0, 1.6f}, 3.6f, 3, 0);
    TireStack(b, p, {-3.0f, 0, 2.2f}, 4);
    TireStack(b, p, {-3.7f, 0, 1.6f}, 3);
    JerseyBarrier(b, p, {3.2f, 0, 2.2f}, 25);
    JerseyBarrier(b, p, {-3.4f, 0, 6.7f}, 0);
    JerseyBarrier(b, p, {3.6f, 0, 6.9f}, 6);
    for (float x : {-3.4f, 3.6f}) {
        Hurdle(l, {x, 0, 6.8f});
    }
    Container(b, p, Hide(l, "Spawn_BehindContainer", {-9, 0, 17}), Across({-9, 0, 17}), 0, 1);
    CarPile(b, p, Hide(l, "Spawn_BehindWrecks", {7.5f, 0, 17.5f}), Across({7.5f, 0, 17.5f}) + 90, 3, 11);
    CarPile(b, p, Hide(l, "Spawn_BehindCrusher", {-1.8f, 0, 21.3f}), 90, 3, 7);
    Shed(b, p, Hide(l, "Spawn_BehindOffice", {-11.5f, 0, 8}), Across({-11.5f, 0, 8}) + 180, {5, 3, 2}, 1,
         false);
    Container(b, p, Hide(l, "Spawn_BehindSkip", {11, 0, 10}), Across({11, 0, 10}), 2, 0);
    Rise(l, "Spawn_UnderScrap", {5, 0, 10.5f});
    l.barrels = {{-4.6f, 0, 10.8f}, {5.0f, 0, 13.6f}, {-6.2f, 0, 19.0f}, {3.4f, 0, 20.4f},
                 {-9.6f, 0, 12.6f}, {9.6f, 0, 6.0f},  {-7.0f, 0, 8.2f}};
    l.breakables = {{{7.0f, 0, 8.6f}, 0, 3.0f, 2.1f, 1}};
    l.lamps = {{-6.4f, 4.7f, 6}, {6.4f, 4.7f, 16}, {-6.4f, 4.7f, 27}, {6.4f, 4.7f, 34}};

    Car(b, p, {-5.5f, 0, 30}, 35, 0, true);
    Car(b, p, {6, 0, 27}, -60, 2, true);
    Car(b, p, {-11.5f, 0, 24}, 100, 3, true);
    for (glm::vec3 at :
         {glm::vec3{-12, 0, 3}, glm::vec3{12, 0, 4}, glm::vec3{-2, 0, 33}, glm::vec3{11.5f, 0, 25}}) {
        TireStack(b, p, at, 3 + int(at.z) % 3);
    }
    engine::Random r(5);
    for (int i = 0; i < 24; ++i) { // engine blocks, doors and panels strewn about
        glm::vec3 at{r.Range(-13.0f, 13.0f), 0, r.Range(2.0f, 36.0f)};
        if (std::abs(at.x) < 2.5f && at.z < 10) {
            continue;
        }
        glm::vec4 c = Mix(p.cars[std::size_t(r.Range(0, 4))], p.rust, r.Range(0.3f, 0.8f));
        b.lit.Box(at + glm::vec3(0, 0.12f, 0), {r.Range(0.5f, 1.4f), 0.24f, r.Range(0.4f, 1.0f)}, c,
                  r.Range(0.0f, 180.0f), false);
    }
    Debris(b, p, {-12, 0, 0}, {12, 0, 40}, 60, 31);
    // An oil-black stain under everything.
    for (int i = 0; i < 18; ++i) {
        glm::vec3 at{r.Range(-12.0f, 12.0f), 0.009f, r.Range(0.0f, 40.0f)};
        float s = r.Range(0.8f, 2.6f);
        b.lit.Box(at, {s, 0.004f, s * r.Range(0.6f, 1.4f)}, Shade(p.asphalt, 0.7f), r.Range(0.0f, 90.0f),
                  false);
    }
}

} // namespace

void DressScrapyard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    Ruts(l, p);
    Enclosure(b, p);
    Yard(b, p, l);
    // The boss arena: where a boss stands to throw, and the hole it hides in.
    l.bossPoints = {{-2.5f, 0, 27}, {4.5f, 0, 25}, {1.5f, 0, 17}};
    StreetBuilders far;
    Skyline(far, p, 80, 120, 90, 29);
    for (float x : {-30.0f, 22.0f, 48.0f}) { // smokestacks over the works
        far.lit.Cylinder({x, 0, 90}, 2.2f, 38, 10, Shade(p.concrete, 0.7f));
    }
    l.skyline = std::move(far.lit);
}

} // namespace content
