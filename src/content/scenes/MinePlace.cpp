#include "content/scenes/PlaceLayout.h"
#include "content/scenes/PropFrame.h"
#include "engine/core/Random.h"

namespace content {
namespace {

// Each side's tunnel, where the goldrush's walkers leave: a gap in the cliff with an adit in it.
constexpr glm::vec3 LeftAdit{-15.5f, 0, 20}, RightAdit{15.5f, 0, 18};
constexpr float Deep = 3.5f; // metres into the tunnel at which a walker is gone

void Walls(StreetBuilders& b, const RegionPalette& p) {
    Cliff(b, p, {-16, 0, -14}, {-16, 0, LeftAdit.z - 2.6f}, 10, 1);
    Cliff(b, p, {-16, 0, LeftAdit.z + 2.6f}, {-16, 0, 46}, 11, 2);
    Cliff(b, p, {16, 0, -14}, {16, 0, RightAdit.z - 2.6f}, 9, 3);
    Cliff(b, p, {16, 0, RightAdit.z + 2.6f}, {16, 0, 46}, 12, 4);
    Cliff(b, p, {-16, 0, 47}, {16, 0, 47}, 15, 5);
    Adit(b, p, LeftAdit, 90);
    Adit(b, p, RightAdit, -90);
    Adit(b, p, {3, 0, 44.2f}, 180);
    // The headframe over the main shaft, and its wheel.
    for (float x : {-8.0f, -4.0f}) {
        Beam(b.lit, {x, 0, 38}, {-6, 12, 40}, 0.35f, p.wood);
        Beam(b.lit, {x, 0, 42}, {-6, 12, 40}, 0.35f, p.wood);
    }
    b.lit.Cylinder({-6, 11.2f, 40}, 1.6f, 0.3f, 12, Shade(p.metal, 0.6f));
}

// The haul road from the far adit, and the trodden way across the pit from tunnel to tunnel that every
// walker takes in front of the post.
void Floor(StreetLayout& l, const RegionPalette& p) {
    OpenGround(l, p.asphalt);
    Lane(l, {LeftAdit, {-8, 0, 17}, {0, 0, 14.5f}, {8, 0, 15.5f}, RightAdit}, 2.0f, p.pavement);
    Lane(l, {{0, 0, -14}, {0, 0, 8}, {1.5f, 0, 14}, {3, 0, 42}}, 1.3f, Shade(p.pavement, 0.92f));
}

void Timber(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, float yaw) {
    b.lit.Box(at + glm::vec3(0, 0.3f, 0), {3.0f, 0.6f, 0.5f}, p.wood, yaw, true);
    b.lit.Box(at + glm::vec3(0, 0.75f, 0), {3.0f, 0.3f, 0.35f}, Shade(p.wood, 0.8f), yaw + 3, false);
}

// Ore carts at the post and pit props across the near lanes; spoil heaps and the winding sheds hide
// where each shift comes up from.
void Workings(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    SandbagWall(b, p, {0, 0, 1.6f}, 3.6f, 3, 0);
    MineCart(b, p, {-3.2f, 0, 2.2f}, -25, true);
    MineCart(b, p, {3.2f, 0, 2.2f}, 25, false);
    Timber(b, p, {-4.6f, 0, 6.4f}, 8);
    Hurdle(l, {-4.6f, 0, 6.4f});
    Timber(b, p, {4.0f, 0, 7.2f}, -5);
    Hurdle(l, {4.0f, 0, 7.2f});

    glm::vec3 spoil{-5.5f, 0, 20};
    Rock(b, p, Hide(l, "Spawn_BehindSpoil", spoil), 3.4f, 21);
    Rock(b, p, spoil + glm::vec3(1.6f, 0, -0.5f), 2.2f, 22);
    Shed(b, p, Hide(l, "Spawn_BehindWinder", {8.5f, 0, 14}), Across({8.5f, 0, 14}) + 180, {4.5f, 3, 2}, 3,
         false);
    glm::vec3 boulder{2.5f, 0, 21};
    Rock(b, p, Hide(l, "Spawn_BehindBoulder", boulder), 3.4f, 23);
    Rock(b, p, boulder + glm::vec3(-1.8f, 0, 0.3f), 2.4f, 24);
    Rock(b, p, Hide(l, "Spawn_BehindOutcrop", {-11, 0, 10.5f}), 3.2f, 25);
    Shed(b, p, Hide(l, "Spawn_BehindLamphouse", {11, 0, 8}), Across({11, 0, 8}) + 180, {4.5f, 3, 2}, 0,
         false);
    Rise(l, "Spawn_Shaft", {-2.5f, 0, 12});
    b.lit.Cylinder({-2.5f, 0, 12}, 1.1f, 0.25f, 10, Shade(p.wood, 0.7f)); // the collar of an old shaft
    l.barrels = {{-4.2f, 0, 11.8f}, {2.0f, 0, 10.8f}, {-8.8f, 0, 14.0f}, {11.5f, 0, 12.5f},
                 {-1.4f, 0, 17.4f}, {5.6f, 0, 19.2f}, {-10.4f, 0, 15.6f}};
    l.breakables = {{{7.6f, 0, 4.6f}, -55, 3.0f, 2.1f, 1}}; // the powder store
    l.lamps = {{-6.4f, 4.7f, 4}, {6.4f, 4.7f, 16}, {-6.4f, 4.7f, 26}, {8.4f, 4.7f, 34}};

    Track(b, p, {3, 0, 24}, {3, 0, 44});
    MineCart(b, p, {3, 0, 30}, 0, true);
    MineCart(b, p, {3, 0, 32}, 0, true);
    engine::Random r(17);
    for (int i = 0; i < 26; ++i) {
        glm::vec3 at{r.Range(-13.0f, 13.0f), 0, r.Range(4.0f, 40.0f)};
        if (std::abs(at.x) < 3 || (at.z > 10 && at.z < 27 && std::abs(at.x) < 13)) {
            continue; // the lanes and the crossing stay clear
        }
        Rock(b, p, at, r.Range(0.4f, 1.2f), unsigned(i) + 40);
    }
    for (glm::vec3 at : {glm::vec3{-9, 0, 31}, glm::vec3{10, 0, 33}, glm::vec3{-5, 0, 36}}) {
        Crate(b, p, at, 0.9f, at.x * 7);
        b.lit.Box(at + glm::vec3(0, 0.5f, 0.46f), {0.5f, 0.25f, 0.02f}, p.cars[0], at.x * 7, false);
    }
}

} // namespace

void DressMine(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    Floor(l, p);
    Walls(b, p);
    Workings(b, p, l);
    // Everyone crosses in front of the post and leaves down the tunnel on the other side.
    glm::vec3 left = LeftAdit - glm::vec3(Deep, 0, 0), right = RightAdit + glm::vec3(Deep, 0, 0);
    for (SpawnSpot& spot : l.spawns) {
        spot.exit = spot.position.x < 0 ? right : left;
    }
    StreetBuilders far;
    Hills(far, p, 85, 150, 55, Shade(p.walls[1], 0.9f), 11);
    l.skyline = std::move(far.lit);
}

} // namespace content
