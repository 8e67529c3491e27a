#include "FpWeapon.hpp"
#include <glm/geometric.hpp>

namespace artgen {
namespace {

enum DualPart { Slide, Magazine, PistolLeft, SlideLeft, MagazineLeft };

/// Metres between the two pistols' grips.
const glm::vec3 kLeftPistol{0.15f, 0.0f, 0.0f};
const glm::vec3 kGripDown = glm::normalize(glm::vec3(0.0f, -1.0f, -0.25f));

/// Two of the pistol, the second on parts of its own so each hand's gun works alone.
void DualShapes(WeaponShapes& s) {
    PistolShapes(s);
    s.Node("PistolLeft");
    s.Place(kLeftPistol, PistolLeft, SlideLeft);
    PistolShapes(s);
}

/// One hand's shot: its gun kicks and its slide cycles.
Hold Shot(bool left) {
    Hold h;
    glm::vec3 kick{0.0f, 0.016f, -0.05f};
    if (left) {
        h.part[PistolLeft] = kick;
        h.part[SlideLeft] = {0.0f, 0.0f, -0.036f};
    } else {
        h.offset = kick;
        h.turn = {-10.0f, 1.0f, -2.0f};
        h.part[Slide] = {0.0f, 0.0f, -0.036f};
    }
    return h;
}

void DualClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // The guns take turns: each shot ends on its hand's event, which lets the other hand fire next.
    c.clips[0].events = {{0.02f, "Handle_BolterTheDualFire_Idle_Start", 0}};
    c.clips[1].events.insert(c.clips[1].events.begin(), {0.1f, "OnDoubleGunUp", 0});
    c.clips[2].events.insert(c.clips[2].events.begin(), {0.05f, "OnDoubleGunDown", 0});
    c.Add(c.Keyed("Armature_Fire",
                  {{0.0f, ready}, {0.035f, Shot(false)}, {0.06f, Shot(false)}, {0.22f, ready}}),
          {{0.2f, "Handle_BolterTheDualFire_RightHand_IsDone", 0}});
    c.Add(c.Keyed("Armature_Fire_2",
                  {{0.0f, ready}, {0.035f, Shot(true)}, {0.06f, Shot(true)}, {0.22f, ready}}),
          {{0.2f, "Handle_BolterTheDualFire_LeftHand_IsDone", 0}});
    // Both guns tipped up, the empties drop out, fresh magazines slap home from below, slides released.
    Hold up;
    up.offset = {0.02f, 0.03f, -0.04f};
    up.turn = {-35.0f, 0.0f, -10.0f};
    Hold out = up, gone = up, back = up;
    out.part[Magazine] = out.part[MagazineLeft] = kGripDown * 0.06f;
    gone.part[Magazine] = gone.part[MagazineLeft] = kGripDown * 0.35f;
    back.part[Slide] = back.part[SlideLeft] = {0.0f, 0.0f, -0.036f};
    Hold emptyBack = gone;
    emptyBack.part[Slide] = emptyBack.part[SlideLeft] = {0.0f, 0.0f, -0.036f};
    back.part[Magazine] = back.part[MagazineLeft] = {};
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready},
                                      {0.25f, up},
                                      {0.32f, out},
                                      {0.6f, emptyBack},
                                      {1.0f, emptyBack},
                                      {1.1f, back},
                                      {1.4f, up},
                                      {1.9f, ready}}),
          {{0.3f, "OnMagoutEvent", 0},
           {1.1f, "OnMagintEvent", 0},
           {1.4f, "OnReleaseEvent", 0},
           {1.7f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef DualPistolsDef() {
    WeaponDef d;
    d.file = "dual_pistols";
    d.root = "Pistol";
    d.parts = {{"Slide"},
               {"Magazine"},
               {"PistolLeft", kLeftPistol},
               {"SlideLeft", kLeftPistol, {0, 0, 1}, false, PistolLeft},
               {"MagazineLeft", kLeftPistol, {0, 0, 1}, false, PistolLeft}};
    d.leftPart = PistolLeft;
    d.grip = {-0.11f, -0.14f, 0.42f};
    d.present = {-3.0f, 2.0f, -4.0f};
    d.muzzle = {0.0f, 0.032f, 0.16f};
    glm::vec3 up = -kGripDown;
    d.right = HandGrip{.at = {0.0f, -0.036f, -0.008f},
                       .axis = up,
                       .fingers = {-0.55f, 0, 1},
                       .radius = 0.019f,
                       .trigger = true,
                       .thumb = {{0.1f, -0.75f, 0.65f}, {0.15f, -0.25f, 1.0f}}};
    d.left = d.right;
    d.left.fingers = {0.55f, 0, 1};
    d.shapes = DualShapes;
    d.clips = DualClips;
    // A little from the front, so that the second pistol stands out beside the first instead of hiding
    // behind it.
    d.pictureYaw = -55.0f;
    return d;
}

} // namespace artgen
