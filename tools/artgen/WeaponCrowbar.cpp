#include "FpWeapon.hpp"
#include <cmath>

namespace artgen {
namespace {

/// The crowbar "Gravedigger": a hex bar in chipped red paint, taped where the hand goes, a hooked claw
/// at the top and a chisel at the butt.
void CrowbarShapes(WeaponShapes& s) {
    glm::vec3 paint = Lin({0.55f, 0.09f, 0.06f}), steel = Lin({0.5f, 0.5f, 0.52f}),
              tape = Lin({0.07f, 0.07f, 0.07f});
    s.Tube(-1, {0, -0.07f, 0}, {0, 0.42f, 0}, 0.0125f, 0.0125f, paint, 6);
    s.Tube(-1, {0, -0.13f, 0.004f}, {0, -0.07f, 0}, 0.009f, 0.0125f, steel, 6);
    s.Box(-1, {0, -0.14f, 0.008f}, {0.004f, 0.012f, 0.011f}, steel,
          glm::angleAxis(glm::radians(-15.0f), glm::vec3(1, 0, 0)));
    s.Tube(-1, {0, -0.05f, 0}, {0, 0.075f, 0}, 0.0145f, 0.0145f, tape, 8);
    for (float y : {-0.05f, 0.075f})
        s.Tube(-1, {0, y - 0.004f, 0}, {0, y + 0.004f, 0}, 0.0158f, 0.0158f, tape * 1.6f, 8);
    // The hook: an arc over the top towards the bar's left, so from the eye it shows its profile; bare
    // steel where the paint has worn off.
    const int steps = 7;
    glm::vec3 prev{0, 0.42f, 0};
    for (int i = 1; i <= steps; ++i) {
        float a = 3.14159265f * float(i) / float(steps);
        glm::vec3 p{0.055f - 0.055f * std::cos(a), 0.42f + 0.055f * std::sin(a), 0};
        float r = 0.0125f - 0.003f * float(i) / float(steps);
        s.Tube(-1, prev, p, r + 0.0002f * float(i), r, i > 4 ? steel : paint, 6);
        prev = p;
    }
    for (float x : {-0.004f, 0.004f})
        s.Box(-1, prev + glm::vec3(0.004f, -0.02f, x), {0.006f, 0.02f, 0.003f}, steel,
              glm::angleAxis(glm::radians(-12.0f), glm::vec3(0, 0, 1)));
}

Hold Turned(glm::vec3 offset, glm::vec3 turn) {
    Hold h;
    h.offset = offset;
    h.turn = turn;
    return h;
}

void CrowbarClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // Forehand: cocked back over the right shoulder, then down and across to the lower left. The blow
    // lands a little after the middle of the arc, where it is fastest.
    c.Add(c.Keyed("Armature_Fire", {{0.0f, ready},
                                    {0.14f, Turned({-0.03f, 0.06f, -0.08f}, {-50.0f, -20.0f, -15.0f})},
                                    {0.2f, Turned({-0.02f, 0.06f, -0.07f}, {-46.0f, -18.0f, -13.0f})},
                                    {0.3f, Turned({0.1f, 0.12f, 0.04f}, {45.0f, 30.0f, 0.0f})},
                                    {0.42f, Turned({0.14f, 0.03f, 0.02f}, {70.0f, 45.0f, 0.0f})},
                                    {0.72f, ready}}),
          {{0.28f, "Handle_Start_Fire_1", 0}, {0.62f, "Handle_Melee_1_End", 0}});
    // Backhand: pulled across to the left shoulder, then flat across to the right.
    c.Add(c.Keyed("Armature_Fire_2", {{0.0f, ready},
                                      {0.15f, Turned({0.1f, 0.03f, -0.04f}, {-10.0f, 10.0f, -50.0f})},
                                      {0.21f, Turned({0.1f, 0.03f, -0.03f}, {-8.0f, 8.0f, -48.0f})},
                                      {0.32f, Turned({0.2f, 0.08f, 0.02f}, {40.0f, -40.0f, 0.0f})},
                                      {0.44f, Turned({0.08f, 0.02f, 0.02f}, {55.0f, -65.0f, 0.0f})},
                                      {0.74f, ready}}),
          {{0.3f, "Handle_Start_Fire_1", 0}, {0.64f, "Handle_Melee_2_End", 0}});
    // Nothing to reload: the bar is brought up to look at the claw and let back down.
    Hold look = Turned({0.04f, 0.06f, -0.04f}, {-15.0f, 35.0f, 35.0f});
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready}, {0.3f, look}, {0.65f, look}, {1.0f, ready}}),
          {{0.85f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef CrowbarDef() {
    WeaponDef d;
    d.file = "crowbar";
    d.root = "Crowbar";
    d.grip = {-0.1f, -0.15f, 0.42f};
    d.present = {38.0f, -35.0f, 0.0f};
    d.muzzle = {0.06f, 0.47f, 0.0f};
    // The back of the hand faces right and a little forward, so the eye behind sees the fingers closed
    // round the grip and not only the glove's dark back.
    d.right =
        HandGrip{.at = {0.0f, 0.0f, 0.0f}, .axis = {0, 1, 0}, .fingers = {0.25f, 0, 1}, .radius = 0.0145f};
    d.leftFreeAtRest = true;
    d.shapes = CrowbarShapes;
    d.clips = CrowbarClips;
    // Face on to the hook's curl: side on the bar is a bare line.
    d.pictureYaw = 0.0f;
    d.roughness = 0.6f;
    d.metallic = 0.3f;
    return d;
}

} // namespace artgen
