/*
 * Describes the rifle as data: `RifleDef` fills a `WeaponDef` with names, moving parts and hand
 * grips, and hands over `RifleShapes` and `RifleClips` as functions. The shapes tag each box or
 * tube with a part, or -1 for the body, and the clips slide those same parts through `Hold::part`.
 * Geometry, clips and grips share one weapon frame, +Z to the muzzle, so moving a shape can also
 * mean moving a hand or a key.
 */
#include "FpWeapon.hpp"
#include <glm/geometric.hpp>

namespace artgen {
namespace {

// Indexes `Hold::part` and tags the shapes; kept in the same order as the names in `d.parts`.
enum RiflePart { Magazine, Bolt };

/// The magazine leaves along its own curve's top: down and a little forward.
const glm::vec3 kMagOut = glm::normalize(glm::vec3(0.0f, -1.0f, 0.15f));

// A positive angle tips the top forward and the bottom back, as on the grip; the magazine's
// negative angles swing its bottom forward.
glm::quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

/// The automatic rifle "Stoker A5": black receiver, tan furniture, a long vented handguard, a curved
/// magazine and a slotted muzzle brake; the bolt shows through the ejection port on the right.
void RifleShapes(WeaponShapes& s) {
    glm::vec3 black = Lin({0.19f, 0.19f, 0.2f}), tan = Lin({0.42f, 0.36f, 0.24f}),
              dark = Lin({0.05f, 0.05f, 0.05f}), steel = Lin({0.45f, 0.45f, 0.47f}),
              mag = Lin({0.2f, 0.19f, 0.17f});
    s.Box(-1, {0, -0.005f, 0.02f}, {0.019f, 0.018f, 0.09f}, black);
    s.Box(-1, {0, 0.033f, 0.025f}, {0.021f, 0.02f, 0.105f}, black);
    s.Box(-1, {0, 0.057f, 0.02f}, {0.008f, 0.004f, 0.085f}, dark);
    // Ribs from z -0.05 to 0.09, sunk 0.5 mm into the rail so that no gap shows under them.
    for (int i = 0; i < 8; ++i)
        s.Box(-1, {0, 0.062f, -0.05f + 0.02f * float(i)}, {0.0085f, 0.0015f, 0.004f}, dark);
    s.Box(-1, {0, 0.07f, -0.055f}, {0.009f, 0.011f, 0.01f}, black);
    s.Box(-1, {0, 0.03f, 0.24f}, {0.024f, 0.026f, 0.11f}, tan);
    for (int i = 0; i < 4; ++i)
        for (float x : {-0.0245f, 0.0245f})
            s.Box(-1, {x, 0.035f, 0.17f + 0.045f * float(i)}, {0.0012f, 0.007f, 0.014f}, dark);
    s.Tube(-1, {0, 0.03f, 0.35f}, {0, 0.03f, 0.47f}, 0.008f, 0.008f, black, 8);
    s.Box(-1, {0, 0.05f, 0.37f}, {0.006f, 0.022f, 0.007f}, black);
    s.Box(-1, {0, 0.077f, 0.37f}, {0.0015f, 0.007f, 0.0015f}, black);
    s.Tube(-1, {0, 0.03f, 0.47f}, {0, 0.03f, 0.525f}, 0.012f, 0.012f, black, 8);
    // Half a width of 0.0128 against the brake's radius of 0.012 lets the slots show 0.8 mm proud
    // on both sides.
    for (int i = 0; i < 3; ++i)
        s.Box(-1, {0, 0.03f, 0.48f + 0.014f * float(i)}, {0.0128f, 0.0035f, 0.003f}, dark);
    s.Box(-1, {0, -0.05f, -0.025f}, {0.014f, 0.045f, 0.02f}, tan, Pitch(18.0f));
    s.Box(-1, {0, -0.03f, 0.012f}, {0.004f, 0.003f, 0.032f}, black);
    s.Box(-1, {0, -0.017f, 0.008f}, {0.002f, 0.009f, 0.003f}, steel, Pitch(15.0f));
    s.Tube(-1, {0, 0.02f, -0.08f}, {0, 0.02f, -0.22f}, 0.014f, 0.014f, black, 8);
    s.Box(-1, {0, 0.002f, -0.25f}, {0.018f, 0.04f, 0.07f}, tan);
    s.Box(-1, {0, 0.0f, -0.325f}, {0.02f, 0.045f, 0.008f}, dark);
    s.Box(-1, {0, -0.02f, 0.075f}, {0.016f, 0.013f, 0.03f}, black);
    // Three overlapping boxes, pitched further at each step (8, 22, 25 degrees), make the curve;
    // sharing one part, they move as one.
    s.Box(Magazine, {0, -0.055f, 0.075f}, {0.012f, 0.045f, 0.026f}, mag, Pitch(-8.0f));
    s.Box(Magazine, {0, -0.135f, 0.093f}, {0.0125f, 0.04f, 0.026f}, mag, Pitch(-22.0f));
    s.Box(Magazine, {0, -0.172f, 0.108f}, {0.0145f, 0.006f, 0.029f}, dark, Pitch(-25.0f));
    for (int i = 0; i < 4; ++i)
        s.Box(Magazine, {0, -0.04f - 0.025f * float(i), 0.075f + 0.003f * float(i)},
              {0.0128f, 0.0025f, 0.02f}, mag * 0.7f, Pitch(-8.0f - 4.0f * float(i)));
    s.Box(Bolt, {-0.0215f, 0.035f, 0.03f}, {0.0012f, 0.008f, 0.022f}, steel);
    s.Box(Bolt, {0, 0.05f, -0.09f}, {0.02f, 0.005f, 0.006f}, black);
}

// Both arguments are distances from the closed position: `kMagOut` has unit length, and the bolt
// goes back along -Z.
Hold Rifle(float magOut, float boltBack) {
    Hold h;
    h.part[Magazine] = kMagOut * magOut;
    h.part[Bolt] = {0.0f, 0.0f, -boltBack};
    return h;
}

void RifleClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // One round of automatic fire: short enough to loop at the weapon's rate.
    Hold kick = Rifle(0.0f, 0.05f);
    kick.offset = {0.0f, 0.006f, -0.028f};
    kick.turn = {-3.0f, 0.6f, -1.0f};
    // Starts and ends on `ready`, so it loops without a jump; 0.1 s a pass makes ten rounds a
    // second.
    c.Add(c.Keyed("Armature_Fire", {{0.0f, ready}, {0.02f, kick}, {0.05f, kick}, {0.1f, ready}}));
    Hold tilt;
    tilt.offset = {0.03f, -0.03f, -0.03f};
    tilt.turn = {8.0f, -18.0f, 25.0f};
    // Each call copies `tilt` afresh, so changing one pose, as `charge` does below, leaves the
    // others alone.
    auto at = [&](float mag, float away, float bolt = 0.0f) {
        Hold h = tilt;
        h.part[Magazine] = kMagOut * mag;
        h.part[Bolt] = {0.0f, 0.0f, -bolt};
        h.leftAway = away;
        return h;
    };
    Hold charge = at(0.0f, 0.0f, 0.06f);
    charge.turn = {0.0f, -25.0f, 15.0f};
    // The magazine goes 0.35 out as the left hand is fully away at 0.65 s, then the same part
    // returns as the fresh one. The event times are tied to these keys: 1.18 falls just before the
    // magazine seats at 1.2, and 1.66 is where the bolt is home again. Shift them together.
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready},
                                      {0.3f, at(0.0f, 0.3f)},
                                      {0.45f, at(0.06f, 0.5f)},
                                      {0.65f, at(0.35f, 1.0f)},
                                      {1.0f, at(0.12f, 0.35f)},
                                      {1.2f, at(0.0f, 0.25f)},
                                      {1.4f, at(0.0f, 0.0f)},
                                      {1.58f, charge},
                                      {1.66f, at(0.0f, 0.0f)},
                                      {2.1f, ready}}),
          {{0.42f, "OnMagoutEvent", 0},
           {1.18f, "OnMagintEvent", 0},
           {1.66f, "OnReleaseEvent", 0},
           {1.9f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef RifleDef() {
    WeaponDef d;
    d.file = "rifle";
    d.root = "Rifle";
    // No pivot or axis is given, since the clips only slide these parts and never spin them.
    d.parts = {{"Magazine"}, {"Bolt"}};
    d.grip = {0.0f, -0.15f, 0.23f};
    d.present = {5.0f, 8.0f, -3.0f};
    d.muzzle = {0.0f, 0.03f, 0.53f};
    // Leans about 17.7 degrees (0.32 forward for 1 up), matching the grip box's 18 degree pitch,
    // so the hand closes along the grip.
    glm::vec3 up = glm::normalize(glm::vec3(0.0f, 1.0f, 0.32f));
    d.right = HandGrip{.at = {0.0f, -0.04f, -0.022f},
                       .axis = up,
                       .fingers = {-0.55f, 0, 1},
                       .radius = 0.018f,
                       .trigger = true,
                       .thumb = {{0.1f, -0.75f, 0.65f}, {0.2f, -0.5f, 0.8f}}};
    // Under the handguard, palm up, fingers over its right side and the thumb along its left.
    d.left = HandGrip{.at = {0.0f, 0.026f, 0.2f},
                      .axis = {0, 0, 1},
                      .fingers = {-1, -0.3f, 0},
                      .radius = 0.026f,
                      .thumb = {{0.6f, -0.7f, 0.2f}, {0.9f, -0.3f, 0.1f}}};
    d.shapes = RifleShapes;
    d.clips = RifleClips;
    return d;
}

} // namespace artgen
