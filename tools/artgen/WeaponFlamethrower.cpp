#include "FpWeapon.hpp"

namespace artgen {
namespace {

enum FlamePart { Tank };

/// The tank hangs on the left, in view; it leaves outwards and down off its bayonet.
const glm::vec3 kTankOut{0.45f, -0.9f, 0.0f};
/// The tank's axis, beside the receiver and low, so that its red belly shows under the body from either
/// side: side on, it is what tells this weapon from a rifle.
const glm::vec3 kTank{0.05f, -0.036f, 0.0f};
const float kTankRadius = 0.042f; ///< Metres.

glm::quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

/// The flamethrower "Hearthmaker": a long nozzle in a vented shroud with a burning pilot at its lip, a red
/// fuel tank hung on its left, a hose looping back to the grip.
void FlamethrowerShapes(WeaponShapes& s) {
    glm::vec3 steel = Lin({0.38f, 0.38f, 0.4f}), dark = Lin({0.07f, 0.07f, 0.07f}),
              red = Lin({0.85f, 0.14f, 0.07f}), brass = Lin({0.72f, 0.55f, 0.24f}),
              pilot = Lin({1.0f, 0.55f, 0.1f});
    glm::vec3 body = Lin({0.24f, 0.24f, 0.26f});
    s.Box(-1, {0, 0.03f, 0.03f}, {0.018f, 0.024f, 0.075f}, body);
    s.Box(-1, {0.028f, 0.0f, 0.11f}, {0.012f, 0.01f, 0.02f}, body);
    s.Tube(-1, {0, 0.04f, 0.12f}, {0, 0.04f, 0.52f}, 0.014f, 0.014f, steel, 10);
    s.Tube(-1, {0, 0.04f, 0.3f}, {0, 0.04f, 0.5f}, 0.027f, 0.029f, dark * 2.0f, 12);
    for (int i = 0; i < 5; ++i)
        s.Tube(-1, {0, 0.04f, 0.32f + 0.035f * float(i)}, {0, 0.04f, 0.335f + 0.035f * float(i)}, 0.0295f,
               0.0295f, dark, 12);
    s.Tube(-1, {0, 0.04f, 0.5f}, {0, 0.04f, 0.53f}, 0.02f, 0.024f, brass, 10);
    s.Box(-1, {0, 0.005f, 0.515f}, {0.004f, 0.006f, 0.008f}, steel);
    s.Box(-1, {0, -0.004f, 0.522f}, {0.005f, 0.005f, 0.005f}, pilot);
    s.Box(-1, {0, -0.03f, -0.01f}, {0.014f, 0.045f, 0.02f}, dark, Pitch(15.0f));
    s.Box(-1, {0, -0.008f, 0.025f}, {0.002f, 0.009f, 0.003f}, steel);
    s.Box(-1, {0, -0.0f, 0.22f}, {0.013f, 0.04f, 0.016f}, dark, Pitch(10.0f));
    s.Box(-1, {0, 0.018f, 0.22f}, {0.016f, 0.008f, 0.04f}, dark);
    s.Box(-1, {0, 0.015f, -0.08f}, {0.014f, 0.022f, 0.035f}, body);
    // The hose from the tank's valve back under the grip.
    s.Tube(-1, kTank + glm::vec3(0, 0, 0.03f), {0.02f, -0.04f, -0.06f}, 0.006f, 0.006f, dark * 1.5f, 6);
    s.Tube(-1, {0.02f, -0.04f, -0.06f}, {0.0f, 0.0f, -0.05f}, 0.006f, 0.006f, dark * 1.5f, 6);
    auto at = [](float z) { return kTank + glm::vec3(0.0f, 0.0f, z); };
    const float r = kTankRadius;
    s.Tube(Tank, at(0.04f), at(0.18f), r, r, red, 14);
    s.Tube(Tank, at(0.028f), at(0.04f), r * 0.78f, r, red * 0.7f, 14);
    s.Tube(Tank, at(0.18f), at(0.192f), r, r * 0.78f, red * 0.7f, 14);
    s.Tube(Tank, at(0.095f), at(0.125f), r + 0.0008f, r + 0.0008f, Lin({0.95f, 0.8f, 0.15f}), 14);
    s.Tube(Tank, at(0.192f), at(0.205f), 0.008f, 0.008f, brass, 8);
    // The pilot flame licking up from under the lip: at the size of a slot, the sign that this throws fire.
    glm::vec3 flame = Lin({1.0f, 0.62f, 0.12f}), core = Lin({1.0f, 0.92f, 0.45f});
    s.Tube(-1, {0, 0.0f, 0.535f}, {0, 0.085f, 0.595f}, 0.026f, 0.0f, flame, 10);
    s.Tube(-1, {0, 0.0f, 0.533f}, {0, 0.048f, 0.566f}, 0.0275f, 0.0f, core, 10);
}

Hold TankOut(Hold h, float metres, float away) {
    h.part[Tank] = kTankOut * metres;
    h.leftAway = away;
    return h;
}

void FlamethrowerClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // The jet pushes steadily: a small shudder that loops while the trigger is held.
    Hold push;
    push.offset = {0.0f, 0.003f, -0.008f};
    push.turn = {-1.0f, 0.3f, 0.0f};
    c.Add(c.Keyed("Armature_Fire", {{0.0f, ready}, {0.1f, push}, {0.2f, ready}}));
    Hold tilt;
    tilt.offset = {0.02f, -0.03f, -0.03f};
    tilt.turn = {10.0f, -20.0f, 30.0f};
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready},
                                      {0.3f, TankOut(tilt, 0.0f, 0.4f)},
                                      {0.45f, TankOut(tilt, 0.06f, 0.6f)},
                                      {0.7f, TankOut(tilt, 0.4f, 1.0f)},
                                      {1.05f, TankOut(tilt, 0.1f, 0.5f)},
                                      {1.25f, TankOut(tilt, 0.0f, 0.3f)},
                                      {1.45f, TankOut(tilt, 0.0f, 0.0f)},
                                      {2.0f, ready}}),
          {{0.35f, "OnMagoutEvent", 0},
           {1.25f, "OnMagintEvent", 0},
           {1.45f, "OnReleaseEvent", 0},
           {1.75f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef FlamethrowerDef() {
    WeaponDef d;
    d.file = "flamethrower";
    d.root = "Flamethrower";
    d.parts = {{"Tank"}};
    d.grip = {-0.04f, -0.13f, 0.22f};
    d.present = {5.0f, 5.0f, -3.0f};
    d.muzzle = {0.0f, 0.04f, 0.535f};
    glm::vec3 up = glm::normalize(glm::vec3(0.0f, 1.0f, 0.27f));
    d.right = HandGrip{.at = {0.0f, -0.025f, -0.012f},
                       .axis = up,
                       .fingers = {-0.55f, 0, 1},
                       .radius = 0.018f,
                       .trigger = true,
                       .thumb = {{0.1f, -0.75f, 0.65f}, {0.2f, -0.5f, 0.8f}}};
    d.shapes = FlamethrowerShapes;
    d.clips = FlamethrowerClips;
    HoldOverTheTop(d, 0.222f);
    return d;
}

} // namespace artgen
