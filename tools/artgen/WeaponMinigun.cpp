#include "FpWeapon.hpp"
#include <cmath>

namespace artgen {
namespace {

enum MinigunPart { Barrels, Cover };

const glm::vec3 kBarrelAxis{0.0f, 0.05f, 0.14f}; ///< The cluster's back, on its axis.
const glm::vec3 kHinge{0.1f, 0.03f, -0.06f};     ///< The ammunition box lid's hinge.

glm::quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

/// The minigun "Thresher": six barrels in clamps round a spindle, a squat motor housing with a carry
/// handle, a drum-red ammunition box on its left feeding a belt chute.
void MinigunShapes(WeaponShapes& s) {
    glm::vec3 gun = Lin({0.23f, 0.23f, 0.24f}), steel = Lin({0.42f, 0.42f, 0.44f}),
              dark = Lin({0.05f, 0.05f, 0.05f}), box = Lin({0.5f, 0.12f, 0.08f}),
              brass = Lin({0.75f, 0.58f, 0.25f});
    s.Box(-1, {0, 0.05f, 0.05f}, {0.045f, 0.05f, 0.09f}, gun);
    s.Box(-1, {0, 0.05f, -0.05f}, {0.035f, 0.035f, 0.02f}, dark);
    for (int i = 0; i < 5; ++i)
        s.Box(-1, {0, 0.101f, 0.0f + 0.025f * float(i)}, {0.04f, 0.0015f, 0.006f}, dark);
    s.Box(-1, {0, 0.14f, 0.06f}, {0.009f, 0.009f, 0.07f}, gun);
    for (float z : {0.0f, 0.12f})
        s.Box(-1, {0, 0.12f, z}, {0.008f, 0.014f, 0.008f}, gun);
    s.Box(-1, {0, -0.03f, -0.01f}, {0.014f, 0.045f, 0.02f}, gun, Pitch(15.0f));
    s.Box(-1, {0, 0.012f, 0.03f}, {0.002f, 0.008f, 0.003f}, steel);
    s.Box(-1, {0.065f, 0.05f, 0.12f}, {0.013f, 0.04f, 0.016f}, dark);
    s.Box(-1, {0.052f, 0.07f, 0.12f}, {0.012f, 0.008f, 0.01f}, gun);
    s.Box(-1, {0.1f, -0.02f, 0.0f}, {0.04f, 0.05f, 0.065f}, box);
    s.Box(-1, {0.1f, -0.02f, 0.0f}, {0.041f, 0.008f, 0.066f}, box * 0.6f);
    for (int i = 0; i < 4; ++i)
        s.Box(-1, {0.06f - 0.01f * float(i), 0.035f + 0.004f * float(i), 0.01f}, {0.006f, 0.012f, 0.004f},
              brass);
    s.Tube(Barrels, kBarrelAxis, kBarrelAxis + glm::vec3(0, 0, 0.46f), 0.008f, 0.008f, steel, 8);
    for (float z : {0.06f, 0.3f, 0.44f})
        s.Tube(Barrels, kBarrelAxis + glm::vec3(0, 0, z), kBarrelAxis + glm::vec3(0, 0, z + 0.02f), 0.037f,
               0.037f, gun, 12);
    for (int i = 0; i < 6; ++i) {
        float a = 1.0471976f * float(i);
        glm::vec3 r(0.025f * std::cos(a), 0.025f * std::sin(a), 0.0f);
        s.Tube(Barrels, kBarrelAxis + r, kBarrelAxis + r + glm::vec3(0, 0, 0.48f), 0.0075f, 0.0075f,
               dark * 2.0f, 8);
    }
    s.Box(Cover, kHinge + glm::vec3(0.0f, 0.003f, 0.06f), {0.041f, 0.004f, 0.062f}, box * 0.8f);
}

/// The barrels' turn at full speed, degrees a second: one barrel's turn (60 degrees) each 0.1 s loop.
constexpr float kFullSpin = 600.0f;
/// Seconds of the spin-up and the wind-down; the sounds of the same names last as long.
constexpr float kSpinUp = 0.45f, kSpinDown = 0.7f;

/// The gun's shudder in the hands with the barrels turning at `speed` (0 to 1), `u` through a loop.
Hold Shudder(float speed, float u) {
    Hold h;
    h.offset = speed * glm::vec3(0.0015f * std::sin(31.4f * u), 0.003f * std::sin(6.2831853f * u), -0.004f);
    h.turn = {-0.8f * speed * std::sin(6.2831853f * u), 0.0f, 0.0f};
    return h;
}

void MinigunClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // One barrel's turn a round, so the loop's end meets its start; the gun shudders in the hands.
    c.Add(c.Sampled(
        "Armature_Fire", 0.1f,
        [](float t) {
            Hold h = Shudder(1.0f, t / 0.1f);
            h.spin[Barrels] = 60.0f * t / 0.1f;
            return h;
        },
        60.0f));
    // From rest to full speed, easing in as the motor fights the cluster's weight: the speed is
    // 1 - (1 - u)^2, which turns the barrels 2/3 of full speed's turn over the clip, 180 degrees, so the
    // loop above takes over on a barrel's edge at the same speed.
    c.Add(c.Sampled(
              "Armature_SpinUp", kSpinUp,
              [](float t) {
                  float u = t / kSpinUp;
                  Hold h = Shudder(1.0f - (1.0f - u) * (1.0f - u), t / 0.1f);
                  h.spin[Barrels] = kFullSpin * kSpinUp * (u * u - u * u * u / 3.0f);
                  return h;
              },
              60.0f),
          {{0.01f, "OnBarrelsSpinUp", 0}});
    // Let go, the barrels run on and die away, the speed (1 - u) e^(-2u), stopping on a barrel's edge
    // (120 degrees) so the idle takes over without a jump.
    c.Add(c.Sampled(
              "Armature_SpinDown", kSpinDown,
              [](float t) {
                  auto turned = [](float u) {
                      return 0.25f * (1.0f + (2.0f * u - 1.0f) * std::exp(-2.0f * u));
                  };
                  float u = t / kSpinDown;
                  Hold h = Shudder((1.0f - u) * std::exp(-2.0f * u), t / 0.1f);
                  h.spin[Barrels] = 120.0f * turned(u) / turned(1.0f);
                  return h;
              },
              60.0f),
          {{0.01f, "OnBarrelsSpinDown", 0}});
    Hold tilt;
    tilt.offset = {0.0f, -0.03f, -0.04f};
    tilt.turn = {8.0f, 25.0f, -15.0f};
    Hold open = tilt, away = tilt, belt = tilt;
    open.spin[Cover] = -80.0f;
    away = open;
    away.leftAway = 1.0f;
    belt = open;
    belt.leftAway = 0.3f;
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready},
                                      {0.3f, tilt},
                                      {0.45f, open},
                                      {0.8f, away},
                                      {1.2f, belt},
                                      {1.4f, open},
                                      {1.6f, tilt},
                                      {2.4f, ready}}),
          {{0.4f, "OnCoverUpEvent", 0},
           {1.2f, "OnAmmoBeltInEvent", 0},
           {1.6f, "OnCoverDownEvent", 0},
           {2.1f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef MinigunDef() {
    WeaponDef d;
    d.file = "minigun";
    d.root = "Minigun";
    d.parts = {{"Barrels", kBarrelAxis, {0, 0, 1}}, {"Cover", kHinge, {1, 0, 0}}};
    d.grip = {-0.04f, -0.245f, 0.36f};
    d.present = {-5.0f, 6.0f, 0.0f};
    d.muzzle = kBarrelAxis + glm::vec3(0.0f, 0.0f, 0.49f);
    glm::vec3 up = glm::normalize(glm::vec3(0.0f, 1.0f, 0.27f));
    d.right = HandGrip{.at = {0.0f, -0.025f, -0.012f},
                       .axis = up,
                       .fingers = {-0.55f, 0, 1},
                       .radius = 0.018f,
                       .trigger = true,
                       .thumb = {{0.1f, -0.75f, 0.65f}, {0.2f, -0.5f, 0.8f}}};
    d.left = HandGrip{.at = {0.065f, 0.05f, 0.12f},
                      .axis = {0, 1, 0},
                      .fingers = {0.55f, 0, 1},
                      .radius = 0.016f,
                      .thumb = {{-0.2f, -0.8f, 0.55f}, {-0.6f, -0.45f, 0.65f}}};
    d.shapes = MinigunShapes;
    d.clips = MinigunClips;
    return d;
}

} // namespace artgen
