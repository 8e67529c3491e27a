#include "FpWeapon.hpp"
#include <cmath>

namespace artgen {
namespace {

enum LightningPart { Coil, Cell };

const float kForeZ = 0.2f;
const glm::vec3 kCellAt{0.0f, 0.078f, 0.03f};     ///< The glass cell's middle, sunk in the back of the body.
const glm::vec3 kForeGrip{0.0f, -0.005f, kForeZ}; ///< Where the left hand closes at rest (`HoldByGrips`).

/// The chain-lightning gun "Stormcaller": a squat grey body with a glass cell glowing blue on its back, and
/// in front three copper-wound prongs round an emitter rod that spin up while it fires.
void LightningShapes(WeaponShapes& s) {
    glm::vec3 body = Lin({0.32f, 0.34f, 0.38f}), dark = Lin({0.1f, 0.1f, 0.12f}),
              copper = Lin({0.85f, 0.42f, 0.15f}), glow = Lin({0.45f, 0.8f, 1.0f}),
              hazard = Lin({0.95f, 0.75f, 0.1f});
    GripShapes(s, kForeZ, dark);
    s.Box(-1, {0.0f, 0.04f, 0.08f}, {0.03f, 0.028f, 0.13f}, body);
    s.Box(-1, {0.0f, 0.04f, -0.06f}, {0.026f, 0.024f, 0.02f}, dark);
    s.Box(-1, {0.031f, 0.04f, 0.1f}, {0.002f, 0.01f, 0.05f}, hazard);
    s.Tube(-1, {0.0f, 0.04f, 0.21f}, {0.0f, 0.04f, 0.25f}, 0.034f, 0.03f, dark, 12);
    // The cell, a tube of glowing glass in a cage; it lifts out to be changed.
    // Slim beside the body, so that it reads as a part of the gun and not as the gun.
    s.Tube(Cell, kCellAt + glm::vec3(0, 0, -0.05f), kCellAt + glm::vec3(0, 0, 0.05f), 0.011f, 0.011f, glow,
           10);
    for (float z : {-0.052f, 0.0f, 0.052f})
        s.Tube(Cell, kCellAt + glm::vec3(0, 0, z - 0.005f), kCellAt + glm::vec3(0, 0, z + 0.005f), 0.014f,
               0.014f, dark, 10);
    // The prongs: copper coils on spokes round the emitter, turned by the Coil joint about the bore.
    glm::vec3 bore{0.0f, 0.04f, 0.25f};
    s.Tube(Coil, bore, bore + glm::vec3(0, 0, 0.14f), 0.008f, 0.006f, Lin({0.7f, 0.9f, 1.0f}), 8);
    for (int i = 0; i < 3; ++i) {
        glm::quat turn = glm::angleAxis(2.0943951f * float(i) + 0.5f, glm::vec3(0, 0, 1));
        glm::vec3 out = turn * glm::vec3(0.028f, 0.0f, 0.0f);
        s.Tube(Coil, bore + out, bore + out * 1.3f + glm::vec3(0, 0, 0.12f), 0.006f, 0.004f, dark, 6);
        for (int k = 0; k < 4; ++k) {
            float z = 0.02f + 0.025f * float(k);
            glm::vec3 at = bore + out * (1.0f + 0.3f * z / 0.12f) + glm::vec3(0, 0, z);
            s.Tube(Coil, at, at + glm::vec3(0, 0, 0.014f), 0.011f, 0.011f, copper, 8);
        }
    }
}

Hold Spun(float degrees) {
    Hold h;
    h.spin[Coil] = degrees;
    return h;
}

void LightningClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // The prongs turn a third a clip while it fires, which comes round to the same look: the loop is
    // seamless.
    c.Add(c.Sampled("Armature_Fire", 0.2f, [](float t) {
        Hold h = Spun(120.0f * t / 0.2f);
        float buzz = std::sin(t * 6.2831853f * 15.0f);
        h.offset = {0.002f * buzz, 0.003f * std::fabs(buzz), -0.012f};
        h.turn = {-2.0f + 0.8f * buzz, 0.0f, 0.5f * buzz};
        return h;
    }));
    // The left hand leaves the fore-grip round the body's left side, takes the cell by its front end, lifts
    // it out and carries it off below the view; the fresh one comes back the same way. The cell rides the
    // hand, so while the hand is on the gun the cell's offset undoes the hand's shift and it stays in its
    // seat.
    Hold tilt = Kicked({0.03f, -0.02f, -0.03f}, {-8.0f, -25.0f, 30.0f});
    auto reach = [&](glm::vec3 shift, glm::vec3 cell, float away) {
        Hold h = tilt;
        h.leftShift = shift;
        h.part[Cell] = cell - shift;
        h.leftAway = away;
        return h;
    };
    const glm::vec3 side{0.07f, 0.04f, -0.06f}, grasp = kCellAt + glm::vec3(0.0f, 0.0f, 0.06f) - kForeGrip;
    const glm::vec3 lift{0.06f, 0.035f, -0.01f};
    Hold beside = reach(side, {}, 0.0f), take = reach(grasp, {}, 0.0f);
    Hold out = reach(grasp + lift, lift, 0.0f), away = reach(grasp + lift, lift, 1.0f);
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready},
                                      {0.3f, beside},
                                      {0.45f, take},
                                      {0.65f, out},
                                      {0.95f, away},
                                      {1.3f, away},
                                      {1.55f, out},
                                      {1.75f, take},
                                      {1.95f, beside},
                                      {2.4f, ready}}),
          {{0.5f, "OnMagoutEvent", 0}, {1.8f, "OnMagintEvent", 0}, {2.15f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef LightningGunDef() {
    WeaponDef d;
    d.file = "lightning_gun";
    d.root = "ThunderGun";
    d.parts = {{"Coil", {0.0f, 0.04f, 0.25f}, {0, 0, 1}}, {"Cell", kCellAt, {0, 0, 1}, true}};
    d.grip = {-0.05f, -0.135f, 0.34f};
    d.present = {3.0f, 4.0f, -3.0f};
    d.muzzle = {0.0f, 0.04f, 0.4f};
    HoldByGrips(d, kForeZ);
    d.shapes = LightningShapes;
    d.clips = LightningClips;
    d.roughness = 0.4f;
    d.metallic = 0.6f;
    return d;
}

} // namespace artgen
