#include "FpWeapon.hpp"

namespace artgen {
namespace {

const glm::vec3 kCanBelow{0.0f, -0.12f, 0.0f}; ///< The can's middle below the handle in the hand.

/// Pose of the throwing arm: the grip moved and turned from its rest.
Hold Arm(glm::vec3 offset, glm::vec3 turn) {
    return Kicked(offset, turn);
}

void GasCanClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // The wind-up takes the can back past the shoulder, the throw swings it up and out of view, where it
    // leaves the hand; a fresh can comes up from below and the hand settles. The release falls early so a
    // short tap still throws, and the new can shows before the clip ends, the last one too.
    c.Add(c.Keyed("Armature_Fire", {{0.0f, ready},
                                    {0.12f, Arm({0.02f, 0.02f, -0.16f}, {-30.0f, -10.0f, 0.0f})},
                                    {0.24f, Arm({-0.02f, 0.28f, 0.2f}, {60.0f, 10.0f, 0.0f})},
                                    {0.34f, Arm({-0.02f, 0.1f, 0.3f}, {90.0f, 10.0f, 0.0f})},
                                    {0.5f, FpClips::Lowered()},
                                    {0.8f, FpClips::Lowered()},
                                    {1.0f, ready}}),
          {{0.22f, "SpawnProjectile", 0}, {0.6f, "EnableModel", 0}});
    Hold look = Arm({0.05f, 0.04f, -0.03f}, {-10.0f, 30.0f, 25.0f});
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready}, {0.4f, look}, {1.0f, look}, {1.5f, ready}}),
          {{0.7f, "OnMagintEvent", 0}, {1.3f, "AnimEventReloadDone", 0}});
}

} // namespace

/// The gas can "Pyre": a red jerrycan with a pressed X on its flanks, a yellow cap and a rag stuffed in
/// its spout; its handle is at `at`.
void CanShapes(WeaponShapes& s, int part, glm::vec3 at) {
    glm::vec3 red = Lin({0.75f, 0.1f, 0.06f}), dark = Lin({0.15f, 0.03f, 0.02f}),
              cap = Lin({0.95f, 0.75f, 0.1f}), rag = Lin({0.85f, 0.8f, 0.65f});
    glm::vec3 body = at + kCanBelow;
    s.Box(part, body, {0.045f, 0.1f, 0.07f}, red);
    for (float x : {-0.047f, 0.047f}) {
        s.Box(part, body + glm::vec3(x, 0, 0), {0.002f, 0.085f, 0.006f}, dark,
              glm::angleAxis(0.7f, glm::vec3(1, 0, 0)));
        s.Box(part, body + glm::vec3(x, 0, 0), {0.002f, 0.085f, 0.006f}, dark,
              glm::angleAxis(-0.7f, glm::vec3(1, 0, 0)));
    }
    // Three-bar handle: the hand closes round the middle one.
    s.Tube(part, at + glm::vec3(0, 0, -0.035f), at + glm::vec3(0, 0, 0.035f), 0.012f, 0.012f, red * 0.9f, 8);
    for (float z : {-0.04f, 0.04f})
        s.Box(part, at + glm::vec3(0, -0.012f, z), {0.01f, 0.014f, 0.006f}, red * 0.9f);
    s.Tube(part, body + glm::vec3(0, 0.1f, 0.055f), body + glm::vec3(0, 0.13f, 0.075f), 0.014f, 0.012f, cap,
           8);
    s.Tube(part, body + glm::vec3(0, 0.13f, 0.075f), body + glm::vec3(0.005f, 0.17f, 0.085f), 0.01f, 0.014f,
           rag, 6);
}

WeaponDef GasCanDef() {
    WeaponDef d;
    d.file = "gas_can";
    d.root = "GasCan";
    d.grip = {-0.035f, -0.118f, 0.44f};
    d.present = {0.0f, 75.0f, -5.0f};
    d.muzzle = {0.0f, 0.0f, 0.0f};
    // Carried like a bag: the can turned across the view, the fist over its handle with the knuckles up and
    // the fingers closing round it from behind, so that the can hangs from the fist and the forearm runs
    // down to the view's bottom edge, left of the buttons, instead of up behind them from the side.
    d.right = HandGrip{.at = {0.0f, 0.0f, 0.0f},
                       .axis = {0, 0, 1},
                       .fingers = {-1.0f, -0.3f, 0.0f},
                       .radius = 0.012f,
                       .thumb = {{-0.2f, -0.8f, 0.55f}, {-0.6f, -0.45f, 0.65f}}};
    d.leftFreeAtRest = true;
    d.shapes = [](WeaponShapes& s) { CanShapes(s, -1, glm::vec3(0.0f)); };
    d.clips = GasCanClips;
    d.roughness = 0.55f;
    d.metallic = 0.3f;
    return d;
}

Model GasCanModel() {
    WeaponShapes s;
    s.Node("GasCan");
    CanShapes(s, -1, -kCanBelow);
    Model m;
    m.name = "gas_can_thrown";
    m.materials = {Material{.name = "GasCan", .roughness = 0.55f, .metallic = 0.3f}};
    Mesh mesh = s.meshes["GasCan"];
    for (Vertex& v : mesh.vertices)
        v.joints = glm::u16vec4(0);
    m.meshes.push_back(MeshNode{"GasCan", mesh, 0, false});
    return m;
}

} // namespace artgen
