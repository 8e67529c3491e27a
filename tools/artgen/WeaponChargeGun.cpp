#include "FpWeapon.hpp"
#include <cmath>

namespace artgen {
namespace {

enum ChargePart { Rails, Capacitor };

const float kForeZ = 0.24f;
const glm::vec3 kCapacitorAt{0.0f, -0.035f, 0.1f}; ///< The capacitor pack's middle, under the body.

/// The charged piercing gun "Lancer": two long rails over a white body, a magenta capacitor pack under it
/// that glows through its vents, and a shoulder pad behind. The rails slide back with each shot.
void ChargeShapes(WeaponShapes& s) {
    glm::vec3 white = Lin({0.8f, 0.8f, 0.78f}), dark = Lin({0.1f, 0.1f, 0.12f}),
              steel = Lin({0.55f, 0.56f, 0.6f}), glow = Lin({1.0f, 0.25f, 0.75f});
    GripShapes(s, kForeZ, dark);
    s.Box(-1, {0.0f, 0.035f, 0.07f}, {0.028f, 0.03f, 0.16f}, white);
    s.Box(-1, {0.0f, 0.068f, 0.02f}, {0.012f, 0.006f, 0.06f}, dark);
    s.Box(-1, {0.0f, 0.03f, -0.14f}, {0.022f, 0.034f, 0.05f}, dark);
    for (float x : {-0.029f, 0.029f})
        s.Box(-1, {x, 0.035f, 0.12f}, {0.002f, 0.012f, 0.06f}, glow);
    // The rails and the glowing gap between them, where the shot gathers.
    for (float x : {-0.016f, 0.016f})
        s.Box(Rails, {x, 0.04f, 0.33f}, {0.007f, 0.018f, 0.14f}, steel);
    s.Box(Rails, {0.0f, 0.04f, 0.4f}, {0.009f, 0.004f, 0.07f}, glow);
    s.Box(Rails, {0.0f, 0.06f, 0.3f}, {0.022f, 0.004f, 0.03f}, dark);
    // The capacitor pack, which comes out downwards to be swapped.
    s.Box(Capacitor, kCapacitorAt, {0.02f, 0.022f, 0.045f}, dark);
    for (int i = 0; i < 4; ++i)
        s.Box(Capacitor, kCapacitorAt + glm::vec3(0.0f, -0.005f, -0.03f + 0.02f * float(i)),
              {0.021f, 0.012f, 0.004f}, glow);
}

void ChargeClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // Held while the shot gathers: the gun trembles harder, leaning in; the loop starts and ends level.
    c.Add(c.Sampled("Armature_Recharge", 0.6f, [](float t) {
        float shake = std::sin(6.2831853f * 10.0f * t / 0.6f) * std::sin(3.14159265f * t / 0.6f);
        Hold h = Kicked({0.002f * shake, -0.004f, 0.01f}, {0.6f * shake, 0.4f * shake, 0.0f});
        h.part[Rails] = {0.0f, 0.0f, 0.004f * std::fabs(shake)};
        return h;
    }));
    Hold kick = Kicked({0.0f, 0.012f, -0.09f}, {-7.0f, 2.0f, -4.0f});
    kick.part[Rails] = {0.0f, 0.0f, -0.05f};
    Hold settle = Kicked({0.0f, -0.005f, 0.004f}, {2.0f, 0.0f, 0.0f});
    settle.part[Rails] = {0.0f, 0.0f, -0.03f};
    c.Add(c.Keyed("Armature_Fire",
                  {{0.0f, ready}, {0.04f, kick}, {0.12f, kick}, {0.4f, settle}, {0.9f, ready}}));
    c.AddPartSwap(ready, {.part = Capacitor,
                          .tilt = Kicked({0.03f, -0.03f, -0.02f}, {5.0f, -15.0f, 35.0f}),
                          .loose = {0.0f, -0.08f, 0.0f},
                          .gone = {0.0f, -0.5f, 0.0f},
                          .back = {0.0f, -0.06f, 0.0f},
                          .handBack = 0.2f,
                          .at = {0.3f, 0.45f, 0.8f, 1.5f, 1.85f, 2.0f, 2.6f},
                          .out = 0.42f,
                          .in = 2.0f,
                          .done = 2.35f});
}

} // namespace

WeaponDef ChargeGunDef() {
    WeaponDef d;
    d.file = "charge_gun";
    d.root = "ChargeGun";
    d.parts = {{"Rails"}, {"Capacitor", kCapacitorAt}};
    d.grip = {-0.03f, -0.17f, 0.2f};
    d.present = {-1.0f, 5.0f, -3.0f};
    d.muzzle = {0.0f, 0.04f, 0.48f};
    HoldByGrips(d, kForeZ);
    d.shapes = ChargeShapes;
    d.clips = ChargeClips;
    HoldOverTheTop(d, kForeZ);
    d.roughness = 0.35f;
    d.metallic = 0.3f;
    return d;
}

} // namespace artgen
