#include "FpWeapon.hpp"
#include <cmath>

namespace artgen {
namespace {

enum ChainsawPart { Chain };

const float kToothPitch = 0.02f; ///< Metres between teeth: a clip that moves the chain this far loops.

/// The chainsaw "Timberjaw": an orange engine housing with a black wrap handle, the guide bar out in front
/// ringed with teeth, the pull-cord grip at its side.
void ChainsawShapes(WeaponShapes& s) {
    glm::vec3 orange = Lin({0.85f, 0.38f, 0.06f}), black = Lin({0.08f, 0.08f, 0.08f}),
              steel = Lin({0.55f, 0.55f, 0.58f}), grey = Lin({0.25f, 0.25f, 0.27f});
    s.Box(-1, {0, 0.06f, 0.1f}, {0.045f, 0.055f, 0.085f}, orange);
    s.Box(-1, {0, 0.09f, 0.04f}, {0.04f, 0.03f, 0.03f}, grey);
    for (int i = 0; i < 4; ++i)
        s.Box(-1, {-0.046f, 0.04f + 0.018f * float(i), 0.1f}, {0.001f, 0.004f, 0.05f}, black);
    s.Box(-1, {0.047f, 0.05f, 0.12f}, {0.004f, 0.012f, 0.012f}, black);
    s.Box(-1, {0, -0.03f, -0.005f}, {0.014f, 0.045f, 0.02f}, black,
          glm::angleAxis(glm::radians(15.0f), glm::vec3(1, 0, 0)));
    // The wrap handle: up the housing's left side, over the top and down into its right.
    s.Tube(-1, {0.06f, -0.01f, 0.17f}, {0.06f, 0.14f, 0.17f}, 0.011f, 0.011f, black, 8);
    s.Tube(-1, {0.06f, 0.14f, 0.17f}, {-0.03f, 0.14f, 0.17f}, 0.011f, 0.011f, black, 8);
    s.Tube(-1, {-0.03f, 0.14f, 0.17f}, {-0.03f, 0.1f, 0.17f}, 0.011f, 0.011f, black, 8);
    s.Tube(-1, {0.06f, -0.01f, 0.17f}, {0.03f, 0.01f, 0.17f}, 0.009f, 0.009f, black, 8);
    s.Box(-1, {0, 0.045f, 0.36f}, {0.005f, 0.028f, 0.17f}, steel);
    s.Tube(-1, {-0.005f, 0.045f, 0.53f}, {0.005f, 0.045f, 0.53f}, 0.028f, 0.028f, steel, 12);
    s.Box(-1, {0, 0.045f, 0.2f}, {0.02f, 0.035f, 0.02f}, grey);
    for (int i = 0; i < 18; ++i) {
        float z = 0.2f + kToothPitch * float(i);
        for (float y : {0.075f, 0.015f})
            s.Box(Chain, {0, y, z}, {0.0035f, 0.004f, 0.006f}, black,
                  glm::angleAxis(0.4f, glm::vec3(1, 0, 0)));
    }
}

void ChainsawClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // The engine idles in the hands; cutting pushes the bar forward and down and the saw bucks. The
    // chain runs one tooth a clip, so both clips loop without a jump.
    c.clips[0] = c.Sampled("Armature_Idle", 3.0f, [](float t) {
        Hold h;
        h.offset = {0.0f, 0.0015f * std::sin(80.0f * t), 0.0f};
        h.turn = {0.6f * std::sin(2.0944f * t), 0.4f * std::sin(2.0944f * t + 1.0f), 0.0f};
        return h;
    });
    c.Add(
        c.Sampled(
            "Armature_Fire", 0.5f,
            [](float t) {
                Hold h;
                float u = t / 0.5f, thrust = std::sin(3.14159265f * u);
                h.offset = {0.02f * thrust, -0.03f * thrust + 0.003f * std::sin(120.0f * t), 0.06f * thrust};
                h.turn = {12.0f * thrust, 6.0f * thrust, 0.0f};
                h.part[Chain] = {0.0f, 0.0f, kToothPitch * u};
                return h;
            },
            60.0f),
        {{0.25f, "Handle_Start_Fire_1", 0}});
    // Topping up: the saw tipped to show its side, the left hand off to the fuel, back on the handle.
    Hold tip;
    tip.offset = {0.03f, -0.04f, -0.03f};
    tip.turn = {5.0f, -25.0f, 35.0f};
    Hold away = tip;
    away.leftAway = 1.0f;
    c.Add(c.Keyed("Armature_Reload",
                  {{0.0f, ready}, {0.3f, tip}, {0.6f, away}, {1.1f, away}, {1.4f, tip}, {1.8f, ready}}),
          {{0.5f, "OnMagoutEvent", 0}, {1.2f, "OnMagintEvent", 0}, {1.6f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef ChainsawDef() {
    WeaponDef d;
    d.file = "chainsaw";
    d.root = "Chainsaw";
    d.parts = {{"Chain"}};
    d.grip = {-0.048f, -0.245f, 0.27f};
    d.present = {-4.0f, 12.0f, 0.0f};
    d.muzzle = {0.0f, 0.045f, 0.56f};
    glm::vec3 up = glm::normalize(glm::vec3(0.0f, 1.0f, 0.27f));
    d.right = HandGrip{.at = {0.0f, -0.02f, -0.01f},
                       .axis = up,
                       .fingers = {-0.55f, 0, 1},
                       .radius = 0.018f,
                       .trigger = true,
                       .thumb = {{0.1f, -0.75f, 0.65f}, {0.2f, -0.5f, 0.8f}}};
    d.left = HandGrip{.at = {0.06f, 0.065f, 0.17f},
                      .axis = {0, 1, 0},
                      .fingers = {0.55f, 0, 1},
                      .radius = 0.012f,
                      .thumb = {{-0.2f, -0.8f, 0.55f}, {-0.6f, -0.45f, 0.65f}}};
    d.shapes = ChainsawShapes;
    d.clips = ChainsawClips;
    d.roughness = 0.6f;
    d.metallic = 0.2f;
    return d;
}

} // namespace artgen
