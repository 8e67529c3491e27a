/*
 * Fills two things for the graveyard: meshes in the builders, and gameplay points in the layout.
 * DressGraveyard lays the gravel, then Churchyard records spawns, jumps, barrels, breakables and
 * lamps beside the cover that goes with them. Graves has to run after Churchyard, because Clear
 * reads the recorded spawns and barrels to decide where a headstone may stand. The scatter comes
 * from a fixed seed, so it repeats from build to build.
 */
#include "content/scenes/PlaceLayout.h"
#include "content/scenes/PropFrame.h"
#include "engine/core/Random.h"

#include <glm/geometric.hpp>

namespace content {
namespace {

void Hedge(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, float yaw, glm::vec3 size) {
    b.lit.Box(at + glm::vec3(0, size.y / 2, 0), size, Shade(p.foliage, 0.9f), Shade(p.foliage, 0.75f), yaw,
              true);
    b.lit.Box(at + glm::vec3(0, size.y + 0.15f, 0), size * glm::vec3(0.85f, 0.1f, 0.8f),
              Shade(p.foliage, 1.05f), yaw, false);
}

// The coping spans 0.7 to 0.8 m, and Churchyard sets its sandbags at y 0.8 to rest on it; change
// both heights together.
void StoneWall(StreetBuilders& b, const RegionPalette& p, glm::vec3 at, float length, float yaw) {
    b.lit.Box(at + glm::vec3(0, 0.35f, 0), {length, 0.7f, 0.45f}, Shade(p.walls[1], 1.05f), p.walls[1], yaw,
              true);
    b.lit.Box(at + glm::vec3(0, 0.75f, 0), {length + 0.1f, 0.1f, 0.55f}, Shade(p.walls[3], 0.9f), yaw, false);
}

// The gravel walk to the chapel, crossed by the walk between the crypts; the graves stand in the
// lawns between them.
void Walks(StreetLayout& l, const RegionPalette& p) {
    OpenGround(l, p.foliage);
    glm::vec4 gravel = Shade(p.pavement, 1.05f);
    Lane(l, {{0, 0, -14}, {0, 0, 44}}, 1.4f, gravel);
    Lane(l, {{-13, 0, 18}, {13, 0, 18}}, 1.1f, gravel);
    Lane(l, {{0, 0, 9}, {-6, 0, 13}, {-9, 0, 22}}, 0.8f, gravel);
}

// Repeats the two straight lanes of Walks with a margin: half widths 1.4 and 1.1 become 2.0 and
// 1.5. Move a lane there and these bounds must follow.
bool OnAWalk(glm::vec3 at) {
    return std::abs(at.x) < 2.0f || std::abs(at.z - 18) < 1.5f;
}

bool Clear(glm::vec3 at, const StreetLayout& l) {
    for (const SpawnSpot& s : l.spawns) { // the point itself, and the blind before a hidden one
        // Hide writes a height scale of 1.2 and Rise 0.2, so this tells a spawn with a blind from
        // one in the open.
        bool hidden = s.scale.y >= 1;
        // Undoes Hide's offset: blind and spawn lie on one ray from the post, so stepping back 3.2
        // m lands on the blind.
        glm::vec3 blind = s.position - glm::normalize(s.position) * BehindBlind;
        if (glm::distance(at, s.position) < 2.0f || (hidden && glm::distance(at, blind) < 3.2f)) {
            return false;
        }
    }
    for (glm::vec3 barrel : l.barrels) { // nor on the line of fire from the post to a barrel
        // Nearest point on the segment from post to barrel. For barrel (2.8, 0, 11.2) and a grave
        // at (3, 0, 8), along is 98 / 133.28 = 0.74 and the gap 0.97 m, so the grave is refused.
        float along = glm::clamp(glm::dot(at, barrel) / glm::dot(barrel, barrel), 0.0f, 1.0f);
        if (glm::distance(at, barrel * along) < 1.2f) {
            return false;
        }
    }
    return !OnAWalk(at) && !(at.z < 9 && std::abs(at.x) < 6);
}

void Graves(StreetBuilders& b, const RegionPalette& p, const StreetLayout& l) {
    engine::Random r(13);
    for (float z = 4; z < 38; z += 3.4f) {
        for (float x = -13; x < 13.5f; x += 2.1f) {
            glm::vec3 at{x + r.Range(-0.3f, 0.3f), 0, z + r.Range(-0.3f, 0.3f)};
            // Chance is drawn only for clear spots, so moving one spawn or barrel also changes the
            // graves that come later in the sequence.
            if (Clear(at, l) && r.Chance(0.85f)) {
                Grave(b, p, at, 180 + r.Range(-6.0f, 6.0f), r.Range(0, 3), r.Chance(0.12f));
            }
        }
    }
}

void Grounds(StreetBuilders& b, const RegionPalette& p) {
    for (float side : {-1.0f, 1.0f}) {
        IronFence(b, p, {side * 15, 0, -12}, {side * 15, 0, 44});
        Hedge(b, p, {side * 17, 0, 16}, 0, {1.6f, 2.4f, 62});
        for (float z = -8; z < 44; z += 7) {
            // The added 40 keeps the seed positive before the cast: the lowest is -8 + 40 - 10 =
            // 22.
            DeadTree(b, p, {side * 19.5f, 0, z}, 9, unsigned(z + 40 + side * 10));
        }
    }
    Chapel(b, p, {0, 0, 47}, 180);
    Crypt(b, p, {-9, 0, 38}, 170);
    Crypt(b, p, {9.5f, 0, 37}, 195);
    Crypt(b, p, {-12.5f, 0, 29}, 110);
    for (glm::vec3 at : {glm::vec3{-7, 0, 32}, glm::vec3{8, 0, 28}, glm::vec3{5, 0, 40}}) {
        DeadTree(b, p, at, 7, unsigned(at.x + 50));
    }
}

// The lych gate's walls at the post, low walls across the walks, and crypts and yews for blinds; two
// graves where they dig themselves out in front of the post.
void Churchyard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    StoneWall(b, p, {0, 0, 1.6f}, 3.6f, 0);
    SandbagWall(b, p, {0, 0.8f, 1.6f}, 3.0f, 1, 0);
    StoneWall(b, p, {-3.2f, 0, 2.2f}, 3, -25);
    StoneWall(b, p, {3.2f, 0, 2.2f}, 3, 25);
    for (float x : {-4.8f, 4.8f}) { // the old boundary, broken where the walk passes
        StoneWall(b, p, {x, 0, 6.2f}, 5, 0);
        Hurdle(l, {x, 0, 6.2f});
    }
    glm::vec3 cryptLeft{-7, 0, 15.5f}, cryptRight{7, 0, 20};
    // The crypt's body reaches 3.6 m back from its origin. Moved 1.2 m towards the post it ends
    // 2.4 m behind the blind, short of the spawn at 3.2 m.
    Crypt(b, p, Hide(l, "Spawn_BehindCryptLeft", cryptLeft) + glm::normalize(cryptLeft) * -1.2f,
          Across(cryptLeft) + 180);
    Crypt(b, p, Hide(l, "Spawn_BehindCryptRight", cryptRight) + glm::normalize(cryptRight) * -1.2f,
          Across(cryptRight) + 180);
    Hedge(b, p, Hide(l, "Spawn_BehindYew", {6.5f, 0, 12}), Across({6.5f, 0, 12}), {4, 2.8f, 1.4f});
    Hedge(b, p, Hide(l, "Spawn_BehindCalvary", {-1.5f, 0, 21.5f}), Across({-1.5f, 0, 21.5f}),
          {4.5f, 2.8f, 1.2f});
    Shed(b, p, Hide(l, "Spawn_BehindOssuary", {-12, 0, 8}), Across({-12, 0, 8}) + 180, {4, 3.2f, 2}, 0,
         false);
    Hedge(b, p, Hide(l, "Spawn_BehindHedge", {12, 0, 7}), Across({12, 0, 7}), {4.5f, 2.8f, 1.2f});
    for (glm::vec3 at : {glm::vec3{-3.8f, 0, 11.5f}, glm::vec3{4.2f, 0, 16.0f}}) {
        // The stone stands 1.2 m beyond the spawn and faces the post, which brings its open plot,
        // 1.2 m in front, back onto the spawn point.
        Grave(b, p,
              Rise(l, at.x < 0 ? "Spawn_OpenGraveLeft" : "Spawn_OpenGraveRight", at) + glm::vec3(0, 0, 1.2f),
              180, 1, true);
    }
    l.barrels = {{-2.6f, 0, 9.2f},  {2.8f, 0, 11.2f}, {-9.6f, 0, 13.0f}, {11.4f, 0, 13.8f},
                 {-4.6f, 0, 19.8f}, {2.6f, 0, 21.6f}, {9.6f, 0, 5.4f}};
    l.breakables = {{{-7.4f, 0, 4.2f}, 65, 3.0f, 2.1f, 1}}; // the sexton's lodge
    // LayOutPlace reads only x and z from these, then overwrites them with what LampPost returns.
    l.lamps = {{-6.4f, 4.7f, 9}, {6.4f, 4.7f, 4}, {-6.4f, 4.7f, 26}, {6.4f, 4.7f, 31}};
}

} // namespace

void DressGraveyard(StreetBuilders& b, const RegionPalette& p, StreetLayout& l) {
    Walks(l, p);
    Churchyard(b, p, l);
    Grounds(b, p);
    Graves(b, p, l);
    // A separate builder keeps the far scenery out of the place's own mesh; only its lit part is
    // moved into the skyline.
    StreetBuilders far;
    Hills(far, p, 80, 140, 26, Shade(p.foliage, 0.6f), 8);
    for (float x = -70; x < 70; x += 9) {
        DeadTree(far, p, {x, 0, 70 + 6 * std::sin(x)}, 12, unsigned(x + 100));
    }
    l.skyline = std::move(far.lit);
}

} // namespace content
