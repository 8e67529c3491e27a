#include "FpWeapon.hpp"
#include <glm/geometric.hpp>

namespace artgen {
namespace {

enum PistolPart { Slide, Magazine };

/// The grip rakes back; the magazine slides out along it.
const glm::vec3 kGripDown = glm::normalize(glm::vec3(0.0f, -1.0f, -0.25f));

} // namespace

/// The pistol "Warden 9": a squared slide over a polymer frame, the magazine in the raked grip.
void PistolShapes(WeaponShapes& s) {
    glm::quat none(1, 0, 0, 0), rake = glm::angleAxis(glm::radians(14.0f), glm::vec3(1, 0, 0));
    glm::vec3 metal = Lin({0.2f, 0.21f, 0.23f}), slide = Lin({0.27f, 0.28f, 0.3f}),
              polymer = Lin({0.12f, 0.11f, 0.1f});
    s.Box(-1, {0, 0.012f, 0.045f}, {0.014f, 0.012f, 0.085f}, metal);
    s.Box(-1, {0, -0.05f, -0.012f}, {0.0145f, 0.055f, 0.022f}, polymer, rake);
    s.Box(-1, {0, -0.018f, 0.055f}, {0.004f, 0.004f, 0.02f}, metal);
    s.Box(-1, {0, -0.03f, 0.072f}, {0.004f, 0.014f, 0.003f}, metal);
    s.Box(-1, {0, -0.008f, 0.035f}, {0.002f, 0.01f, 0.003f}, metal,
          glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
    s.Box(Slide, {0, 0.038f, 0.055f}, {0.0155f, 0.015f, 0.1f}, slide);
    // Serrations at the back of the slide, the grip the rack is made by.
    for (int i = 0; i < 4; ++i)
        s.Box(Slide, {0, 0.038f, -0.03f + 0.008f * float(i)}, {0.0162f, 0.012f, 0.0018f}, metal);
    s.Box(Slide, {0, 0.056f, 0.148f}, {0.002f, 0.004f, 0.003f}, Lin({1.0f, 0.45f, 0.05f}));
    s.Box(Slide, {0, 0.056f, -0.035f}, {0.009f, 0.004f, 0.004f}, metal);
    s.Tube(Slide, {0, 0.032f, 0.154f}, {0, 0.032f, 0.1565f}, 0.006f, 0.006f, Lin({0.03f, 0.03f, 0.03f}), 8);
    // The magazine runs down the middle of the grip; only its base plate shows when it is home.
    glm::vec3 well(0.0f, -0.05f, -0.012f);
    s.Box(Magazine, well + kGripDown * 0.053f, {0.016f, 0.006f, 0.025f}, polymer * 1.2f, rake);
    s.Box(Magazine, well + kGripDown * 0.01f, {0.011f, 0.048f, 0.016f}, Lin({0.35f, 0.3f, 0.12f}), rake);
}

namespace {

Hold Pistol(float slideBack, float magazineOut) {
    Hold h;
    h.part[Slide] = {0.0f, 0.0f, -slideBack};
    h.part[Magazine] = kGripDown * magazineOut;
    return h;
}

void PistolClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    Hold kick = Pistol(0.036f, 0.0f);
    kick.offset = {0.0f, 0.018f, -0.055f};
    kick.turn = {-13.0f, 1.5f, -2.0f};
    Hold settle;
    settle.offset = {0.0f, -0.003f, 0.004f};
    settle.turn = {1.5f, 0.0f, 0.0f};
    c.Add(c.Keyed("Armature_Fire",
                  {{0.0f, ready}, {0.035f, kick}, {0.06f, kick}, {0.14f, settle}, {0.25f, ready}}));
    Hold tilt;
    tilt.offset = {0.03f, -0.04f, -0.02f};
    tilt.turn = {10.0f, -15.0f, 28.0f};
    Hold out = tilt, away = tilt, fetch = tilt, rack = tilt;
    out.part[Magazine] = kGripDown * 0.25f;
    away.part[Magazine] = kGripDown * 0.25f;
    away.leftAway = 1.0f;
    fetch.part[Magazine] = kGripDown * 0.08f;
    fetch.leftAway = 0.15f;
    rack.turn = {-5.0f, -20.0f, 15.0f};
    rack.part[Slide] = {0.0f, 0.0f, -0.036f};
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready},
                                      {0.25f, tilt},
                                      {0.42f, out},
                                      {0.7f, away},
                                      {0.95f, fetch},
                                      {1.08f, tilt},
                                      {1.3f, rack},
                                      {1.38f, tilt},
                                      {1.75f, ready}}),
          {{0.3f, "OnMagoutEvent", 0},
           {1.05f, "OnMagintEvent", 0},
           {1.38f, "OnReleaseEvent", 0},
           {1.6f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef PistolDef() {
    WeaponDef d;
    d.file = "pistol";
    d.root = "Pistol";
    d.parts = {{"Slide"}, {"Magazine"}};
    d.muzzle = {0.0f, 0.032f, 0.16f};
    // Low and inboard: a small gun held out in front, clear of the buttons at the bottom right.
    d.grip = {-0.085f, -0.155f, 0.4f};
    glm::vec3 up = -kGripDown;
    // The backstrap sits in the web of the hand: the palm wraps the grip's back and right, the fingers
    // reach round its front, the thumbs lie along its left.
    d.right = HandGrip{.at = {0.0f, -0.036f, -0.008f},
                       .axis = up,
                       .fingers = {-0.55f, 0, 1},
                       .radius = 0.019f,
                       .trigger = true,
                       .thumb = {{0.1f, -0.75f, 0.65f}, {0.15f, -0.25f, 1.0f}}};
    d.left = HandGrip{.at = {0.006f, -0.06f, 0.002f},
                      .axis = up,
                      .fingers = {0.5f, 0, 1},
                      .radius = 0.032f,
                      .thumb = {{0.3f, -0.4f, 0.9f}, {0.1f, -0.15f, 1.0f}}};
    d.shapes = PistolShapes;
    d.clips = PistolClips;
    return d;
}

} // namespace artgen
