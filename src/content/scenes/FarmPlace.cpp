#include "content/scenes/PlaceLayout.h"
#include "content/scenes/PropFrame.h"
#include "engine/core/Random.h"

namespace content {
namespace {

// Bales heaped `rows` high and `columns` wide across the line from the post.
void HayStack(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, int rows, int columns) {
    float yaw = Across(at);
    Frame f{at, yaw};
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns - row % 2; ++c) {
            float x = (float(c) - float(columns - 1 - row % 2) / 2) * 1.22f;
            HayBale(b, p, f.At(x, 0.9f * float(row), 0), yaw + float((c * 7 + row * 3) % 9) - 4);
        }
    }
}

void Tractor(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, float yaw) {
    Frame t{at, yaw};
    b.lit.Box(t.At(0, 1.0f, 0), {1.4f, 1.0f, 2.6f}, p.cars[0], yaw, true);
    b.lit.Box(t.At(0, 1.9f, -0.6f), {1.2f, 1.1f, 1.1f}, Shade(p.window, 0.8f), yaw, false);
    for (float x : {-0.85f, 0.85f}) {
        b.lit.Box(t.At(x, 0.7f, -0.7f), {0.4f, 1.4f, 1.4f}, Shade(p.metal, 0.3f), yaw, false);
        b.lit.Box(t.At(x, 0.4f, 1.0f), {0.3f, 0.8f, 0.8f}, Shade(p.metal, 0.3f), yaw, false);
    }
}

// A hay cart pulled across the gate: a low bed between board sides on four wheels, the shafts down.
void HayCart(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, float yaw) {
    Frame f{at, yaw};
    glm::vec4 boards = Shade(p.wood, 0.9f), dark = Shade(p.wood, 0.55f);
    b.lit.Box(f.At(0, 0.5f, 0), {3.0f, 0.12f, 1.4f}, boards, yaw, true);
    for (float z : {-0.66f, 0.66f}) {
        b.lit.Box(f.At(0, 0.75f, z), {3.0f, 0.4f, 0.08f}, Shade(p.wood, 1.05f), boards, yaw, false);
    }
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-0.78f, 0.78f}) {
            b.lit.Box(f.At(x, 0.36f, z), {0.72f, 0.72f, 0.1f}, dark, yaw, false);
        }
    }
    for (float z : {-0.4f, 0.4f}) {
        b.lit.Box(f.At(2.0f, 0.25f, z), {1.6f, 0.08f, 0.08f}, dark, yaw - 4, false);
    }
}

// The farm track comes out of the barn far left and forks before the yard: one branch to the post,
// one round the haystacks to the orchard gate on the right.
void Tracks(StreetLayout& l, const RegionPalette& p) {
    OpenGround(l, p.foliage);
    Lane(l, {{0, 0, -14}, {0, 0, 5}, {-3, 0, 14}, {-5.5f, 0, 26}, {-6, 0, 37}}, 1.8f, p.asphalt);
    Lane(l, {{0.4f, 0, 7}, {5, 0, 11}, {9.5f, 0, 20}, {11, 0, 32}}, 1.2f, Shade(p.asphalt, 1.08f));
    // Ploughed rows to the left of the track, where the furrows break open.
    for (float x = -12.5f; x < -6.5f; x += 1.2f) {
        Lane(l, {{x, 0, 4}, {x + 1.5f, 0, 12}}, 0.35f, Shade(p.bark, 1.3f));
    }
}

void Fields(StreetBuilders& b, const RegionPalette& p) {
    for (float side : {-1.0f, 1.0f}) {
        RailFence(b, p, {side * 14, 0, -12}, {side * 14, 0, 44});
    }
    TreeLine(b, p, {-19, 0, -14}, {-19, 0, 50}, 8, 3);
    TreeLine(b, p, {-23, 0, -10}, {-23, 0, 54}, 10, 4);
    glm::vec4 corn = Mix(p.foliage, p.sandbag, 0.35f);
    for (float x = 16; x < 34; x += 1.1f) { // the corn, standing higher than a man
        b.lit.Box({x, 1.1f, 18}, {0.55f, 2.2f, 64}, Shade(corn, 0.85f + 0.1f * std::sin(x)), 0, true);
    }
    Shed(b, p, {-6, 0, 42}, 180, {12, 7, 10}, 0, true); // the barn, its door on the track
    Silo(b, p, {7, 0, 45}, 2.6f, 12);
    Silo(b, p, {12, 0, 44}, 1.8f, 9);
    Shed(b, p, {-16, 0, 30}, 90, {8, 5, 7}, 1, false); // the farmhouse
    for (float x : {-13.0f, -8.0f, 1.0f, 6.0f}) {      // the orchard's fence, open where the tracks pass
        RailFence(b, p, {x, 0, 35}, {x + 4.6f, 0, 35});
    }
    for (float x : {2.0f, 5.5f, 9.0f}) {
        Tree(b, p, {x, 0, 39}, 5.5f, unsigned(x * 10));
    }
}

// Bales at the gate and a trough and a cart across the near lanes; the blinds further out.
void Yard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    HayCart(b, p, {-1.1f, 0, 1.9f}, -8);
    HayBale(b, p, {1.6f, 0, 1.6f}, 6);
    HayBale(b, p, {3.1f, 0, 2.3f}, 28);
    b.lit.Box({-4.2f, 0.35f, 6.6f}, {2.6f, 0.7f, 0.8f}, Shade(p.wood, 0.8f), -8, true); // the trough
    b.lit.Box({-4.2f, 0.66f, 6.6f}, {2.3f, 0.04f, 0.55f}, glm::vec4(0.20f, 0.32f, 0.36f, 1), -8, false);
    Hurdle(l, {-4.2f, 0, 6.6f});
    for (float x : {2.4f, 3.6f}) {
        HayBale(b, p, {x, 0, 7.0f}, x * 4);
    }
    Hurdle(l, {3.0f, 0, 7.0f});

    Shed(b, p, Hide(l, "Spawn_BehindBarnyard", {-9, 0, 19}), Across({-9, 0, 19}) + 180, {4.5f, 3, 2}, 0,
         true);
    HayStack(b, p, Hide(l, "Spawn_BehindHay", {4.5f, 0, 15.5f}), 3, 3);
    HayStack(b, p, Hide(l, "Spawn_BehindStack", {-1, 0, 21.5f}), 3, 3);
    Shed(b, p, Hide(l, "Spawn_BehindCoop", {-10.5f, 0, 9}), Across({-10.5f, 0, 9}) + 180, {4.5f, 2.8f, 2}, 3,
         false);
    Silo(b, p, Hide(l, "Spawn_BehindSilo", {11.5f, 0, 12}), 1.6f, 8);
    Tractor(b, p, Hide(l, "Spawn_BehindTractor", {8.5f, 0, 19.5f}), Across({8.5f, 0, 19.5f}) + 90);
    b.lit.Box({8.5f, 0.9f, 19.5f}, {2.8f, 1.8f, 1.2f}, Shade(p.walls[0], 0.8f), Across({8.5f, 0, 19.5f}),
              true); // the trailer hitched behind it, heaped with turnips
    Rise(l, "Spawn_Furrow", {-8.5f, 0, 8});
    l.barrels = {{-4.4f, 0, 12.6f}, {-1.0f, 0, 10.4f}, {2.6f, 0, 12.8f}, {-7.6f, 0, 22.8f},
                 {1.8f, 0, 23.5f},  {9.6f, 0, 6.0f},   {-2.8f, 0, 17.2f}};
    l.breakables = {{{7.2f, 0, 9.0f}, -20, 3.0f, 2.1f, 1}}; // the pump house's wall
    l.lamps = {{-6.4f, 4.7f, 5}, {6.4f, 4.7f, 14}, {-8.4f, 4.7f, 30}, {6.4f, 4.7f, 33}};

    engine::Random r(9);
    for (int i = 0; i < 14; ++i) { // a pile of pumpkins by the furrows
        glm::vec3 at{r.Range(-13.0f, -10.0f), 0, r.Range(1.0f, 5.0f)};
        b.lit.Frustum(at, 0.22f, 0.16f, 0.3f, 7, p.hazard);
    }
    for (int i = 0; i < 40; ++i) { // tufts of long grass, off the tracks
        glm::vec3 at{r.Range(-13.0f, 13.0f), 0, r.Range(0.0f, 40.0f)};
        if (std::abs(at.x) < 2.6f || (at.x > 2 && at.x < 12 && at.z > 8 && at.z < 32)) {
            continue;
        }
        b.lit.Frustum(at, 0.25f, 0.0f, r.Range(0.3f, 0.6f), 5, Shade(p.foliage, r.Range(0.8f, 1.2f)));
    }
}

} // namespace

void DressFarm(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    Tracks(l, p);
    Fields(b, p);
    Yard(b, p, l);
    StreetBuilders far;
    Hills(far, p, 90, 140, 22, Shade(p.foliage, 0.8f), 5);
    TreeLine(far, p, {-90, 0, 80}, {90, 0, 84}, 12, 6);
    l.skyline = std::move(far.lit);
}

} // namespace content
