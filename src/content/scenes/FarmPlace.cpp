#include "content/scenes/PlaceLayout.h"
#include "content/scenes/PropFrame.h"
#include "engine/core/Random.h"

namespace content {
namespace {

using Blinds = PlaceBlinds;

// Bales heaped `rows` high and `columns` wide across the line from the post.
void HayStack(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, int rows, int columns) {
    float yaw = Blinds::Across(at);
    Frame f{at, yaw};
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns - row % 2; ++c) {
            float x = (float(c) - float(columns - 1 - row % 2) / 2) * 1.22f;
            HayBale(b, p, f.At(x, 0.9f * float(row), 0), yaw + float((c * 7 + row * 3) % 9) - 4);
        }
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
    Shed(b, p, {-6, 0, 42}, 180, {12, 7, 10}, 0, true); // the barn
    Silo(b, p, {7, 0, 45}, 2.6f, 12);
    Silo(b, p, {12, 0, 44}, 1.8f, 9);
    Shed(b, p, {-16, 0, 34}, 90, {8, 5, 7}, 1, false); // the farmhouse
    for (float x : {-15.0f, -10.0f, -5.0f, 0.0f, 5.0f, 10.0f}) {
        RailFence(b, p, {x, 0, 36}, {x + 4.6f, 0, 36});
    }
}

void Yard(StreetBuilders& b, const RegionPalette& p) {
    for (float x : {-1.2f, 0.0f, 1.2f}) {
        HayBale(b, p, {x, 0, 1.6f}, x * 3);
    }
    HayBale(b, p, {-3.2f, 0, 2.2f}, -25);
    HayBale(b, p, {3.2f, 0, 2.2f}, 25);
    for (float x : {-4.0f, -2.8f, 3.0f, 4.2f}) {
        HayBale(b, p, {x, 0, 6.7f}, x * 2);
    }
    Shed(b, p, Blinds::Left, Blinds::Across(Blinds::Left) + 180, {4.5f, 3, 2}, 0, true);
    HayStack(b, p, Blinds::Right, 3, 3);
    HayStack(b, p, Blinds::Far, 3, 3);
    Shed(b, p, Blinds::SideLeft, Blinds::Across(Blinds::SideLeft) + 180, {5, 2.8f, 2}, 3, false);
    Silo(b, p, Blinds::SideRight, 1.6f, 8);
    // A tractor left in the yard, a water trough, a pile of pumpkins by the lane.
    Frame t{{6, 0, 28}, -30};
    b.lit.Box(t.At(0, 1.0f, 0), {1.4f, 1.0f, 2.6f}, p.cars[0], -30, true);
    b.lit.Box(t.At(0, 1.9f, -0.6f), {1.2f, 1.1f, 1.1f}, Shade(p.window, 0.8f), -30, false);
    for (float x : {-0.85f, 0.85f}) {
        b.lit.Box(t.At(x, 0.7f, -0.7f), {0.4f, 1.4f, 1.4f}, Shade(p.metal, 0.3f), -30, false);
        b.lit.Box(t.At(x, 0.4f, 1.0f), {0.3f, 0.8f, 0.8f}, Shade(p.metal, 0.3f), -30, false);
    }
    b.lit.Box({-9, 0.35f, 27}, {2.4f, 0.7f, 0.8f}, Shade(p.wood, 0.8f), 15, true);
    engine::Random r(9);
    for (int i = 0; i < 14; ++i) {
        glm::vec3 at{r.Range(-13.0f, -9.0f), 0, r.Range(2.0f, 8.0f)};
        b.lit.Frustum(at, 0.22f, 0.16f, 0.3f, 7, p.hazard);
    }
    for (int i = 0; i < 40; ++i) { // tufts of long grass
        glm::vec3 at{r.Range(-13.0f, 13.0f), 0, r.Range(0.0f, 40.0f)};
        if (std::abs(at.x) < 2.6f) {
            continue;
        }
        b.lit.Frustum(at, 0.25f, 0.0f, r.Range(0.3f, 0.6f), 5, Shade(p.foliage, r.Range(0.8f, 1.2f)));
    }
}

} // namespace

void DressFarm(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    OpenGround(l, p.foliage, p.asphalt, 2.4f);
    Fields(b, p);
    Yard(b, p);
    StreetBuilders far;
    Hills(far, p, 90, 140, 22, Shade(p.foliage, 0.8f), 5);
    TreeLine(far, p, {-90, 0, 80}, {90, 0, 84}, 12, 6);
    l.skyline = std::move(far.lit);
}

} // namespace content
