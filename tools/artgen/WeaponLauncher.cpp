#include "FpWeapon.hpp"
#include "Glb.hpp"
#include <cmath>

namespace artgen {
namespace {

enum LauncherPart { Rocket };

const float kTubeY = 0.085f;  ///< Metres the tube's axis sits above the grip.
const float kMuzzleZ = 0.48f; ///< Where the tube ends, weapon frame.
/// Where its flared back ends: short enough that, held low in front, it passes out of the view's bottom
/// edge and not under the buttons.
const float kRearZ = -0.3f;
const float kForeZ = 0.17f; ///< The fore-grip; the left hand lies over the tube above it.

/// The rocket, nose along +Z from `base` (the warhead's back): a finned motor behind, a banded
/// warhead and a dark nose in front.
void RocketShapes(WeaponShapes& s, int part, glm::vec3 base) {
    glm::vec3 olive = Lin({0.3f, 0.34f, 0.2f}), band = Lin({0.85f, 0.65f, 0.1f}),
              dark = Lin({0.08f, 0.08f, 0.08f}), steel = Lin({0.5f, 0.5f, 0.52f});
    auto at = [&](float z) { return base + glm::vec3(0.0f, 0.0f, z); };
    s.Tube(part, at(-0.25f), at(0.0f), 0.03f, 0.03f, steel * 0.8f, 10);
    s.Tube(part, at(-0.262f), at(-0.25f), 0.022f, 0.03f, dark, 10);
    for (int i = 0; i < 4; ++i) {
        float a = 1.5707964f * float(i) + 0.7853982f;
        glm::quat turn = glm::angleAxis(a, glm::vec3(0, 0, 1));
        s.Box(part, at(-0.22f) + turn * glm::vec3(0.036f, 0.0f, 0.0f), {0.012f, 0.0015f, 0.025f},
              olive * 0.8f, turn);
    }
    s.Tube(part, at(0.0f), at(0.07f), 0.038f, 0.04f, olive, 12);
    s.Tube(part, at(0.03f), at(0.045f), 0.0405f, 0.0405f, band, 12);
    s.Tube(part, at(0.07f), at(0.16f), 0.04f, 0.012f, olive, 12);
    s.Tube(part, at(0.16f), at(0.185f), 0.012f, 0.004f, dark, 8);
}

/// The rocket launcher "Mule": a drab tube worn on the right shoulder with flared ends, a sight on
/// its left, a pistol grip and a fore-grip; the loaded rocket's warhead stands out of the front.
void LauncherShapes(WeaponShapes& s) {
    glm::vec3 drab = Lin({0.27f, 0.3f, 0.2f}), dark = Lin({0.07f, 0.07f, 0.07f}),
              black = Lin({0.13f, 0.13f, 0.14f}), glass = Lin({0.2f, 0.45f, 0.5f});
    glm::quat rake = glm::angleAxis(glm::radians(15.0f), glm::vec3(1, 0, 0));
    auto axis = [](float z) { return glm::vec3(0.0f, kTubeY, z); };
    s.Tube(-1, axis(kRearZ + 0.06f), axis(kMuzzleZ - 0.04f), 0.045f, 0.045f, drab, 14);
    s.Tube(-1, axis(kMuzzleZ - 0.04f), axis(kMuzzleZ), 0.05f, 0.052f, drab * 0.85f, 14);
    s.Tube(-1, axis(kMuzzleZ - 0.002f), axis(kMuzzleZ), 0.041f, 0.041f, dark, 14);
    s.Tube(-1, axis(kRearZ), axis(kRearZ + 0.06f), 0.055f, 0.046f, dark, 14);
    for (float z : {-0.12f, 0.3f})
        s.Tube(-1, axis(z), axis(z + 0.025f), 0.0475f, 0.0475f, black, 14);
    s.Box(-1, {0.056f, kTubeY + 0.02f, 0.05f}, {0.009f, 0.02f, 0.035f}, black);
    s.Tube(-1, {0.056f, kTubeY + 0.03f, 0.012f}, {0.056f, kTubeY + 0.03f, 0.0f}, 0.011f, 0.011f, dark, 8);
    s.Tube(-1, {0.056f, kTubeY + 0.03f, 0.086f}, {0.056f, kTubeY + 0.03f, 0.088f}, 0.009f, 0.009f, glass, 8);
    s.Box(-1, {0.0f, kTubeY - 0.05f, -0.14f}, {0.018f, 0.012f, 0.06f}, black);
    s.Box(-1, {0.0f, 0.03f, 0.02f}, {0.016f, 0.012f, 0.06f}, black);
    s.Box(-1, {0.0f, -0.01f, -0.01f}, {0.014f, 0.045f, 0.02f}, black, rake);
    s.Box(-1, {0.0f, 0.012f, 0.04f}, {0.002f, 0.008f, 0.003f}, Lin({0.5f, 0.5f, 0.52f}));
    s.Box(-1, {0.0f, 0.0f, kForeZ}, {0.013f, 0.04f, 0.017f}, black, rake);
    s.Box(-1, {0.0f, 0.036f, kForeZ}, {0.016f, 0.006f, 0.03f}, black);
    // The loaded rocket is a mesh of its own, so the game can hide it once it has flown.
    s.Node("RocketModel");
    RocketShapes(s, Rocket, axis(kMuzzleZ));
}

void LauncherClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    Hold kick, settle;
    // Back more than up: the hand over the tube's front stays below the crosshair.
    kick.offset = {0.0f, 0.005f, -0.09f};
    kick.turn = {-5.0f, 2.0f, -3.0f};
    // Never further out than at rest: the left hand's reach is used up.
    settle.offset = {0.0f, -0.006f, 0.0f};
    // The rocket leaves at once; the pass lasts the launcher's time between two rockets, so a held
    // trigger never launches more than the rate allows.
    c.Add(c.Keyed("Armature_Fire",
                  {{0.0f, ready}, {0.04f, kick}, {0.2f, settle}, {0.6f, ready}, {1.5f, ready}}),
          {{0.03f, "SpawnRocket", 0}});
    // Dipped below the view; the left hand fetches a rocket from below, shows
    // it once it is out of view, and slides it into the front of the tube.
    Hold load;
    load.offset = {0.04f, -0.1f, -0.1f};
    load.turn = {28.0f, 20.0f, 12.0f};
    Hold away = load, ahead = load;
    away.leftAway = 1.0f;
    ahead.leftShift = {0.0f, 0.0f, 0.3f};
    Hold low = ahead;
    low.leftAway = 0.6f;
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready},
                                      {0.35f, away},
                                      {0.6f, away},
                                      {0.85f, low},
                                      {1.0f, ahead},
                                      {1.25f, load},
                                      {1.8f, ready}}),
          {{0.3f, "OnMagoutEvent", 0},
           {0.55f, "EnableRocketModel", 0},
           {1.25f, "OnMagintEvent", 0},
           {1.6f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef LauncherDef() {
    WeaponDef d;
    d.file = "rocket_launcher";
    d.root = "Launcher";
    d.parts = {{"Rocket", {0.0f, kTubeY, kMuzzleZ}, {0, 0, 1}, true}};
    d.grip = {-0.04f, -0.235f, 0.36f};
    d.present = {1.0f, 2.0f, 0.0f};
    d.muzzle = {0.0f, kTubeY, kMuzzleZ};
    glm::vec3 up = glm::normalize(glm::vec3(0.0f, 1.0f, 0.27f));
    d.right = HandGrip{.at = {0.0f, -0.005f, -0.005f},
                       .axis = up,
                       .fingers = {-0.55f, 0, 1},
                       .radius = 0.018f,
                       .trigger = true,
                       .thumb = {{0.1f, -0.75f, 0.65f}, {0.2f, -0.5f, 0.8f}}};
    d.shapes = LauncherShapes;
    d.clips = LauncherClips;
    HoldOverTheTop(d, kForeZ);
    // The tube is round and seen from above its left: a hand turned further onto its left flank ends its
    // fingers on the top's far shoulder instead of past the tube's right edge.
    d.left.fingers = {0.2f, 1.0f, 0.0f};
    d.roughness = 0.7f;
    d.metallic = 0.2f;
    return d;
}

/// The flying rocket, its middle at the origin, nose along +Z.
Model RocketModel() {
    WeaponShapes s;
    s.Node("Rocket");
    RocketShapes(s, -1, {0.0f, 0.0f, 0.04f});
    Model m;
    m.name = "rocket";
    m.materials = {Material{.name = "Rocket", .roughness = 0.6f, .metallic = 0.3f}};
    Mesh mesh = s.meshes["Rocket"];
    for (Vertex& v : mesh.vertices)
        v.joints = glm::u16vec4(0);
    m.meshes.push_back(MeshNode{"Rocket", mesh, 0, false});
    return m;
}

} // namespace artgen
