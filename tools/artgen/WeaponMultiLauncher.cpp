#include "FpWeapon.hpp"

namespace artgen {
namespace {

enum MultiPart { Pack };

const float kForeZ = 0.2f;
const glm::vec3 kPackAt{0.0f, 0.1f, 0.1f}; ///< The middle of the four tubes, above the grips.

/// The multiple launcher "Hailstorm": four square tubes in a box over the shoulder, dark red with hazard
/// stripes, each showing the yellow nose of an incendiary rocket; the box drops off to be changed.
void MultiShapes(WeaponShapes& s) {
    glm::vec3 red = Lin({0.45f, 0.12f, 0.08f}), dark = Lin({0.08f, 0.08f, 0.08f}),
              hazard = Lin({0.95f, 0.75f, 0.1f}), steel = Lin({0.5f, 0.5f, 0.52f});
    GripShapes(s, kForeZ, dark);
    s.Box(-1, {0.0f, 0.03f, 0.06f}, {0.018f, 0.015f, 0.16f}, dark);
    s.Box(-1, {0.06f, 0.1f, -0.05f}, {0.008f, 0.02f, 0.03f}, dark);
    s.Tube(-1, {0.06f, 0.11f, -0.02f}, {0.06f, 0.11f, 0.0f}, 0.01f, 0.01f, Lin({0.2f, 0.45f, 0.5f}), 8);
    s.Box(Pack, kPackAt, {0.052f, 0.052f, 0.26f}, red);
    for (float z : {-0.2f, 0.2f})
        s.Box(Pack, kPackAt + glm::vec3(0, 0, z), {0.055f, 0.055f, 0.012f}, hazard);
    for (int i = 0; i < 4; ++i) {
        glm::vec3 tube = kPackAt + glm::vec3(i % 2 ? 0.026f : -0.026f, i / 2 ? 0.026f : -0.026f, 0.262f);
        s.Box(Pack, tube, {0.02f, 0.02f, 0.002f}, dark);
        s.Tube(Pack, tube - glm::vec3(0, 0, 0.01f), tube + glm::vec3(0, 0, 0.012f), 0.015f, 0.004f, hazard,
               8);
    }
    s.Box(Pack, kPackAt + glm::vec3(0.0f, 0.058f, -0.1f), {0.012f, 0.006f, 0.04f}, steel);
}

void MultiClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // One rocket a pass, as early as the trigger: the pass lasts as long as the launcher takes between two
    // rockets, so a held trigger never launches more than the rate allows.
    Hold kick = Kicked({0.0f, 0.025f, -0.07f}, {-10.0f, 2.0f, -3.0f});
    kick.part[Pack] = {0.0f, 0.0f, -0.02f};
    Hold settle = Kicked({0.0f, -0.004f, 0.004f}, {1.5f, 0.0f, 0.0f});
    c.Add(c.Keyed("Armature_Fire",
                  {{0.0f, ready}, {0.05f, kick}, {0.25f, settle}, {0.6f, ready}, {1.2f, ready}}),
          {{0.03f, "SpawnRocket", 0}});
    c.AddPartSwap(ready, {.part = Pack,
                          .tilt = Kicked({0.05f, -0.08f, -0.06f}, {20.0f, 20.0f, 15.0f}),
                          .loose = {0.0f, -0.06f, -0.04f},
                          .gone = {0.2f, -0.6f, -0.2f},
                          .back = {0.0f, -0.05f, -0.03f},
                          .handBack = 0.3f,
                          .at = {0.35f, 0.5f, 1.0f, 2.0f, 2.5f, 2.7f, 3.4f},
                          .out = 0.45f,
                          .in = 2.7f,
                          .done = 3.1f});
}

} // namespace

WeaponDef MultiLauncherDef() {
    WeaponDef d;
    d.file = "multiple_launcher";
    d.root = "MultiLauncher";
    d.parts = {{"Pack", kPackAt}};
    d.grip = {-0.035f, -0.27f, 0.19f};
    d.present = {0.0f, 9.0f, 0.0f};
    d.muzzle = {0.0f, kPackAt.y, kPackAt.z + 0.27f};
    HoldByGrips(d, kForeZ);
    d.shapes = MultiShapes;
    d.clips = MultiClips;
    HoldOverTheTop(d, kForeZ);
    d.roughness = 0.7f;
    d.metallic = 0.2f;
    return d;
}

} // namespace artgen
