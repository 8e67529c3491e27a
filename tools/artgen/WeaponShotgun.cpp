#include "FpWeapon.hpp"

namespace artgen {
namespace {

enum ShotgunPart { Pump, Shell };

/// Where a shell waits while no hand holds one: far below the view, riding the left hand.
const glm::vec3 kShellHidden{0.0f, -0.5f, -0.3f};
/// From the shell in the fingers into the loading port and up the magazine tube, hand frame.
const glm::vec3 kShellIn{0.02f, 0.016f, 0.05f};
/// From the pump to the loading port, weapon frame: where the left hand goes to load.
const glm::vec3 kToPort{0.0f, -0.01f, -0.21f};
const float kPumpStroke = 0.085f; ///< Metres the pump travels back.

glm::quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

/// The pump shotgun "Harrow 12": blued receiver, walnut pump, grip and stock, a magazine tube under a
/// long barrel with a bead at its end.
void ShotgunShapes(WeaponShapes& s) {
    glm::vec3 blued = Lin({0.2f, 0.2f, 0.23f}), wood = Lin({0.45f, 0.26f, 0.13f}),
              dark = Lin({0.04f, 0.04f, 0.04f}), brass = Lin({0.75f, 0.58f, 0.25f}),
              red = Lin({0.6f, 0.08f, 0.05f});
    s.Box(-1, {0, 0.025f, 0.035f}, {0.021f, 0.032f, 0.1f}, blued);
    s.Box(-1, {-0.0215f, 0.035f, 0.05f}, {0.001f, 0.01f, 0.025f}, dark);
    s.Box(-1, {0, -0.008f, 0.08f}, {0.012f, 0.0015f, 0.035f}, dark);
    s.Tube(-1, {0, 0.045f, 0.13f}, {0, 0.045f, 0.62f}, 0.0115f, 0.0115f, blued, 10);
    s.Tube(-1, {0, 0.045f, 0.619f}, {0, 0.045f, 0.621f}, 0.008f, 0.008f, dark, 10);
    s.Box(-1, {0, 0.059f, 0.612f}, {0.0025f, 0.003f, 0.0025f}, brass);
    s.Tube(-1, {0, 0.012f, 0.13f}, {0, 0.012f, 0.56f}, 0.012f, 0.012f, blued, 10);
    s.Tube(-1, {0, 0.012f, 0.56f}, {0, 0.012f, 0.575f}, 0.0135f, 0.0125f, blued * 1.4f, 10);
    s.Box(-1, {0, 0.028f, 0.52f}, {0.013f, 0.027f, 0.008f}, blued);
    s.Box(-1, {0, -0.048f, -0.028f}, {0.014f, 0.045f, 0.021f}, wood, Pitch(18.0f));
    s.Box(-1, {0, -0.018f, 0.01f}, {0.004f, 0.003f, 0.03f}, blued);
    s.Box(-1, {0, -0.01f, 0.008f}, {0.002f, 0.009f, 0.003f}, brass, Pitch(15.0f));
    s.Box(-1, {0, 0.012f, -0.19f}, {0.019f, 0.038f, 0.125f}, wood, Pitch(4.0f));
    s.Box(-1, {0, 0.003f, -0.322f}, {0.021f, 0.045f, 0.01f}, dark, Pitch(4.0f));
    // The pump: grooved walnut round the magazine tube.
    s.Tube(Pump, {0, 0.012f, 0.2f}, {0, 0.012f, 0.36f}, 0.022f, 0.022f, wood, 12);
    for (int i = 0; i < 6; ++i) {
        float z = 0.225f + 0.022f * float(i);
        s.Tube(Pump, {0, 0.012f, z}, {0, 0.012f, z + 0.006f}, 0.0228f, 0.0228f, wood * 0.55f, 12);
    }
    // The shell in the left hand's fingers while loading.
    glm::vec3 shell{-0.02f, -0.02f, 0.29f};
    s.Tube(Shell, shell + glm::vec3(0, 0, -0.03f), shell + glm::vec3(0, 0, 0.034f), 0.0105f, 0.0105f, red, 8);
    s.Tube(Shell, shell + glm::vec3(0, 0, -0.036f), shell + glm::vec3(0, 0, -0.018f), 0.0112f, 0.0112f, brass,
           8);
}

Hold Ready() {
    Hold h;
    h.part[Shell] = kShellHidden;
    return h;
}

/// Tilted to show the loading port, the left hand under it.
Hold AtPort(glm::vec3 shell, float away = 0.0f) {
    Hold h = Ready();
    h.offset = {0.02f, 0.01f, 0.02f};
    h.turn = {-6.0f, -12.0f, 32.0f};
    h.leftShift = kToPort;
    h.leftAway = away;
    h.part[Shell] = shell;
    return h;
}

void ShotgunClips(FpClips& c) {
    Hold ready = Ready();
    c.AddCommon(ready);
    Hold kick = ready, settle = ready, back = ready;
    kick.offset = {0.0f, 0.022f, -0.065f};
    kick.turn = {-8.0f, -2.0f, -2.0f};
    settle.offset = {0.0f, -0.004f, 0.004f};
    settle.turn = {1.5f, 0.0f, 0.0f};
    back.offset = {0.0f, -0.012f, -0.01f};
    back.turn = {-2.0f, -4.0f, 6.0f};
    back.part[Pump] = {0.0f, 0.0f, -kPumpStroke};
    // The shot, then the pump worked back and home: its two sounds come from the events.
    c.Add(c.Keyed("Armature_Fire", {{0.0f, ready},
                                    {0.03f, kick},
                                    {0.12f, settle},
                                    {0.3f, ready},
                                    {0.42f, back},
                                    {0.5f, back},
                                    {0.62f, ready},
                                    {0.9f, ready}}),
          {{0.42f, "OnMagoutEvent", 0}, {0.62f, "OnReleaseEvent", 0}});
    Hold tilted = AtPort(kShellHidden);
    tilted.leftShift = {0.0f, 0.0f, 0.0f};
    Hold empty = AtPort(kShellHidden), in = AtPort(kShellIn);
    // Round by round: the first clip tilts the gun and loads one shell, the loop loads one more each
    // time it plays, the end clip returns the hand to the pump and racks it. A shell appears in the hand
    // only while the hand is down at the belt, out of view.
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready},
                                      {0.2f, tilted},
                                      {0.35f, AtPort(kShellHidden, 1.0f)},
                                      {0.36f, AtPort({}, 1.0f)},
                                      {0.55f, AtPort({})},
                                      {0.65f, in},
                                      {0.67f, empty},
                                      {0.8f, empty}}),
          {{0.65f, "OnMagintEvent", 0}, {0.65f, "AnimEventReloadDone", 0}});
    c.Add(c.Keyed("Armature_Reload_Loop", {{0.0f, empty},
                                           {0.15f, AtPort(kShellHidden, 1.0f)},
                                           {0.16f, AtPort({}, 1.0f)},
                                           {0.35f, AtPort({})},
                                           {0.45f, in},
                                           {0.47f, empty},
                                           {0.6f, empty}}),
          {{0.45f, "OnMagintEvent", 0}, {0.45f, "AnimEventReloadDone", 0}});
    Hold racked = tilted;
    racked.part[Pump] = {0.0f, 0.0f, -kPumpStroke};
    c.Add(c.Keyed("Armature_Reload_End",
                  {{0.0f, empty}, {0.2f, tilted}, {0.35f, racked}, {0.48f, tilted}, {0.75f, ready}}),
          {{0.35f, "OnMagoutEvent", 0}, {0.48f, "OnReleaseEvent", 0}});
}

} // namespace

WeaponDef ShotgunDef() {
    WeaponDef d;
    d.file = "shotgun";
    d.root = "Shotgun";
    d.parts = {{"Pump", {0.0f, 0.012f, 0.29f}}, {"Shell", {0.0f, 0.0f, 0.0f}, {0, 0, 1}, true, -1, true}};
    d.leftPart = Pump;
    d.grip = {-0.085f, -0.22f, 0.22f};
    d.present = {-1.0f, 6.0f, -3.0f};
    d.muzzle = {0.0f, 0.045f, 0.625f};
    glm::vec3 up = glm::normalize(glm::vec3(0.0f, 1.0f, 0.32f));
    d.right = HandGrip{.at = {0.0f, -0.04f, -0.022f},
                       .axis = up,
                       .fingers = {-0.55f, 0, 1},
                       .radius = 0.018f,
                       .trigger = true,
                       .thumb = {{0.1f, -0.75f, 0.65f}, {0.2f, -0.5f, 0.8f}}};
    d.left = HandGrip{.at = {0.0f, 0.0f, 0.0f},
                      .axis = {0, 0, 1},
                      .fingers = {-1, -0.3f, 0},
                      .radius = 0.023f,
                      .thumb = {{0.6f, -0.7f, 0.2f}, {0.9f, -0.3f, 0.1f}}};
    d.shapes = ShotgunShapes;
    d.clips = ShotgunClips;
    return d;
}

} // namespace artgen
