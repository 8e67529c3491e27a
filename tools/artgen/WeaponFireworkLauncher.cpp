#include "FpWeapon.hpp"

namespace artgen {
namespace {

enum FireworkPart { Battery };

const float kForeZ = 0.18f;
const glm::vec3 kBatteryAt{0.0f, 0.09f, 0.12f}; ///< The middle of the five tubes.

/// The firework launcher "Carnival": five paper tubes in red and gold bound in a wooden frame over a grip,
/// a fuse box behind; the whole battery is swapped for a fresh one.
void FireworkShapes(WeaponShapes& s) {
    glm::vec3 wood = Lin({0.55f, 0.36f, 0.18f}), red = Lin({0.8f, 0.1f, 0.08f}),
              gold = Lin({0.95f, 0.75f, 0.2f}), blue = Lin({0.15f, 0.3f, 0.8f}),
              dark = Lin({0.08f, 0.08f, 0.08f});
    GripShapes(s, kForeZ, wood * 0.6f);
    s.Box(-1, {0.0f, 0.03f, 0.06f}, {0.02f, 0.014f, 0.15f}, wood);
    s.Box(-1, {0.0f, 0.07f, -0.08f}, {0.03f, 0.03f, 0.03f}, red * 0.6f);
    const glm::vec2 tubes[5] = {
        {0, 0.0f}, {-0.034f, -0.02f}, {0.034f, -0.02f}, {-0.02f, 0.03f}, {0.02f, 0.03f}};
    for (int i = 0; i < 5; ++i) {
        glm::vec3 at = kBatteryAt + glm::vec3(tubes[i], 0.0f);
        glm::vec3 paint = i == 0 ? blue : (i % 2 ? red : gold);
        s.Tube(Battery, at - glm::vec3(0, 0, 0.16f), at + glm::vec3(0, 0, 0.16f), 0.018f, 0.018f, paint, 10);
        s.Tube(Battery, at + glm::vec3(0, 0, 0.16f), at + glm::vec3(0, 0, 0.162f), 0.012f, 0.012f, dark, 10);
        s.Tube(Battery, at + glm::vec3(0, 0, 0.15f), at + glm::vec3(0, 0, 0.185f), 0.011f, 0.0f, gold, 8);
    }
    for (float z : {-0.12f, 0.12f})
        s.Box(Battery, kBatteryAt + glm::vec3(0, 0.005f, z), {0.058f, 0.05f, 0.01f}, wood);
}

void FireworkClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // The salvo is lit at once and the battery shudders as its five rockets leave; the pass lasts the
    // launcher's time between two salvos, so a held trigger lights no extra one.
    // Back more than up: the hand over the box stays below the crosshair.
    Hold kick = Kicked({0.0f, 0.008f, -0.05f}, {-4.0f, 1.0f, -2.0f});
    Hold shudder = Kicked({0.004f, 0.005f, -0.035f}, {-2.5f, -1.0f, 2.0f});
    c.Add(c.Keyed("Armature_Fire", {{0.0f, ready},
                                    {0.06f, kick},
                                    {0.16f, shudder},
                                    {0.26f, kick},
                                    {0.36f, shudder},
                                    {0.7f, ready},
                                    {1.35f, ready}}),
          {{0.03f, "LaunchFirework", 0}});
    c.AddPartSwap(ready, {.part = Battery,
                          .tilt = Kicked({0.05f, -0.07f, -0.05f}, {20.0f, 15.0f, 15.0f}),
                          .loose = {0.0f, 0.06f, -0.02f},
                          .gone = {0.3f, -0.5f, -0.2f},
                          .back = {0.0f, 0.05f, -0.01f},
                          .handBack = 0.3f,
                          .at = {0.35f, 0.55f, 1.0f, 2.2f, 2.7f, 2.9f, 3.6f},
                          .out = 0.5f,
                          .in = 2.9f,
                          .done = 3.3f});
}

} // namespace

WeaponDef FireworkLauncherDef() {
    WeaponDef d;
    d.file = "firework_launcher";
    d.root = "FireworkLauncher";
    d.parts = {{"Battery", kBatteryAt}};
    d.grip = {-0.025f, -0.21f, 0.27f};
    d.present = {6.0f, 6.0f, 0.0f};
    d.muzzle = {0.0f, kBatteryAt.y, kBatteryAt.z + 0.19f};
    HoldByGrips(d, kForeZ);
    d.shapes = FireworkShapes;
    d.clips = FireworkClips;
    HoldOverTheTop(d, kForeZ);
    d.roughness = 0.8f;
    d.metallic = 0.0f;
    return d;
}

} // namespace artgen
