#include "FpWeapon.hpp"

namespace artgen {
namespace {

enum SawPart { Blade };

const float kForeZ = 0.2f;
const glm::vec3 kBladeAt{0.0f, 0.075f, 0.2f}; ///< The loaded blade's hub, in the open slot on top.
/// The side handle, screwed into the left guard plate as on a grinder: the left hand
/// holds it there, in view beside the slot, and never near the blade.
const glm::vec3 kHandleAt{0.1f, 0.06f, 0.17f};

/// The saw launcher "Ripjack": a yellow workshop tool grown into a gun, an open slot on top where the next
/// blade spins on its hub between two guard plates, a black motor housing behind and a side handle.
void SawLauncherShapes(WeaponShapes& s) {
    glm::vec3 yellow = Lin({0.9f, 0.62f, 0.08f}), dark = Lin({0.09f, 0.09f, 0.09f}),
              steel = Lin({0.62f, 0.62f, 0.65f}), band = Lin({0.75f, 0.2f, 0.08f});
    GripShapes(s, kForeZ, dark);
    s.Box(-1, {0.0f, 0.035f, 0.12f}, {0.03f, 0.022f, 0.2f}, yellow);
    s.Tube(-1, {0.0f, 0.06f, -0.1f}, {0.0f, 0.06f, 0.0f}, 0.045f, 0.045f, dark, 14);
    for (float z : {-0.08f, -0.06f, -0.04f, -0.02f})
        s.Tube(-1, {0.0f, 0.06f, z}, {0.0f, 0.06f, z + 0.006f}, 0.048f, 0.048f, dark * 2.0f, 14);
    // Guard plates either side of the slot; the blade shows between them.
    for (float x : {-0.03f, 0.03f})
        s.Box(-1, {x, 0.075f, 0.2f}, {0.003f, 0.03f, 0.11f}, yellow * 0.85f);
    s.Tube(-1, {-0.033f, 0.075f, 0.2f}, {0.033f, 0.075f, 0.2f}, 0.01f, 0.01f, dark, 8);
    s.Tube(-1, {0.033f, kHandleAt.y, kHandleAt.z}, {0.05f, kHandleAt.y, kHandleAt.z}, 0.007f, 0.007f, steel,
           8);
    s.Tube(-1, {0.05f, kHandleAt.y, kHandleAt.z}, kHandleAt + glm::vec3(0.03f, 0, 0), 0.014f, 0.016f, dark,
           10);
    s.Tube(Blade, kBladeAt + glm::vec3(-0.002f, 0, 0), kBladeAt + glm::vec3(0.002f, 0, 0), 0.1f, 0.1f, steel,
           24);
    s.Tube(Blade, kBladeAt + glm::vec3(-0.0025f, 0, 0), kBladeAt + glm::vec3(0.0025f, 0, 0), 0.06f, 0.06f,
           band, 16);
    for (int i = 0; i < 16; ++i) {
        float a = 6.2831853f * float(i) / 16.0f;
        glm::quat turn = glm::angleAxis(a, glm::vec3(1, 0, 0));
        s.Box(Blade, kBladeAt + turn * glm::vec3(0, 0.105f, 0), {0.0022f, 0.008f, 0.01f}, steel * 1.15f,
              turn * glm::angleAxis(0.5f, glm::vec3(1, 0, 0)));
    }
}

void SawLauncherClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // The blade leaves from the slot; the launcher bucks up and back.
    Hold kick = Kicked({0.0f, 0.004f, -0.07f}, {-3.0f, 1.0f, -2.0f});
    Hold settle = Kicked({0.0f, -0.004f, 0.004f}, {1.5f, 0.0f, 0.0f});
    c.Add(c.Keyed("Armature_Fire", {{0.0f, ready}, {0.04f, kick}, {0.2f, settle}, {0.66f, ready}}));
    Hold tilt = Kicked({0.03f, -0.03f, -0.03f}, {5.0f, -10.0f, 35.0f});
    Hold away = tilt, fetch = tilt;
    away.leftAway = 1.0f;
    away.part[Blade] = {0.2f, -0.5f, -0.1f};
    fetch.leftAway = 0.2f;
    fetch.part[Blade] = {0.0f, 0.1f, 0.0f};
    fetch.spin[Blade] = 90.0f;
    Hold seated = tilt;
    seated.spin[Blade] = 200.0f;
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready},
                                      {0.35f, tilt},
                                      {0.4f, away},
                                      {1.4f, away},
                                      {1.8f, fetch},
                                      {2.0f, tilt},
                                      {2.3f, seated},
                                      {2.8f, ready}}),
          {{0.3f, "OnMagoutEvent", 0}, {2.0f, "OnMagintEvent", 0}, {2.5f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef SawLauncherDef() {
    WeaponDef d;
    d.file = "saw_launcher";
    d.root = "SawLauncher";
    d.parts = {{"Blade", kBladeAt, {1, 0, 0}}};
    d.grip = {-0.105f, -0.255f, 0.3f};
    d.present = {-4.0f, 2.0f, -8.0f};
    d.muzzle = {0.0f, kBladeAt.y, 0.32f};
    HoldByGrips(d, kForeZ);
    d.shapes = SawLauncherShapes;
    d.clips = SawLauncherClips;
    // Overhand on the side handle, the back of the hand to the eye, the index finger next to the body.
    d.left = HandGrip{
        .at = kHandleAt, .axis = {-1.0f, 0.0f, 0.0f}, .fingers = {0.0f, 0.6f, 0.8f}, .radius = 0.015f};
    d.roughness = 0.5f;
    d.metallic = 0.4f;
    return d;
}

} // namespace artgen
