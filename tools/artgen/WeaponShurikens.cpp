#include "FpWeapon.hpp"
#include <glm/geometric.hpp>

namespace artgen {
namespace {

enum StarPart { StarsRight, StarsLeft };

/// Metres from the right hand's stars to the left's.
const glm::vec3 kLeftStars{0.26f, 0.0f, 0.0f};

/// A fan of three stars pinched between thumb and fingers.
void FanShapes(WeaponShapes& s, int part, glm::vec3 at) {
    for (int i = 0; i < 3; ++i)
        StarShapes(s, part, at + glm::vec3(0.0f, 0.04f + 0.006f * float(i), 0.02f * float(i - 1)),
                   glm::normalize(glm::vec3(1.0f, 0.1f * float(i - 1), 0.0f)), 0.05f);
}

void ShurikenShapes(WeaponShapes& s) {
    FanShapes(s, StarsRight, glm::vec3(0.0f));
    FanShapes(s, StarsLeft, kLeftStars);
}

/// One hand's throw: wound back, then snapped forward and across, the fan leaving at its fastest.
std::vector<HoldKey> Throw(bool left) {
    float side = left ? -1.0f : 1.0f;
    auto at = [&](glm::vec3 o, glm::vec3 t) {
        Hold h;
        glm::vec3 moved{o.x * side, o.y, o.z};
        glm::vec3 turned{t.x, t.y * side, t.z * side};
        if (left) {
            h.part[StarsLeft] = moved;
            h.leftTurn = turned;
        } else {
            h.offset = moved;
            h.turn = turned;
        }
        return h;
    };
    Hold ready;
    return {{0.0f, ready},
            {0.1f, at({-0.03f, 0.04f, -0.04f}, {-10.0f, -4.0f, -4.0f})},
            {0.18f, at({0.05f, 0.02f, 0.02f}, {14.0f, 5.0f, 3.0f})},
            {0.26f, at({0.05f, -0.02f, 0.01f}, {16.0f, 5.0f, 3.0f})},
            {0.4f, ready}};
}

void ShurikenClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // The stars leave at the fastest point of the throw, which is early enough for a short tap; each
    // throw lasts the weapon's time between two, so a held trigger throws no extra fan.
    c.Add(c.Keyed("Armature_Fire", Throw(false)),
          {{0.16f, "Handle_ShootShuriken_1", 0}, {0.36f, "Handle_ShurikenAtt_1_End", 0}});
    c.Add(c.Keyed("Armature_Fire_2", Throw(true)),
          {{0.16f, "Handle_ShootShuriken_2", 0}, {0.36f, "Handle_ShurikenAtt_2_End", 0}});
    // Both hands dip to the belt and come back with fresh fans.
    Hold low = FpClips::Lowered();
    low.part[StarsLeft] = {0.0f, -0.15f, -0.05f};
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready}, {0.4f, low}, {1.2f, low}, {1.8f, ready}}),
          {{1.0f, "OnMagintEvent", 0}, {1.6f, "AnimEventReloadDone", 0}});
}

} // namespace

/// A throwing star "Hornet": three hooked blades round a ring, blued steel with bright edges.
void StarShapes(WeaponShapes& s, int part, glm::vec3 centre, glm::vec3 axis, float radius) {
    glm::vec3 blued = Lin({0.25f, 0.3f, 0.4f}), edge = Lin({0.85f, 0.88f, 0.92f}),
              red = Lin({0.7f, 0.08f, 0.06f});
    glm::vec3 u = glm::normalize(glm::cross(axis, glm::vec3(0, 0, 1)));
    if (glm::length(glm::cross(axis, glm::vec3(0, 0, 1))) < 0.1f)
        u = glm::normalize(glm::cross(axis, glm::vec3(0, 1, 0)));
    glm::quat frame = glm::quatLookAtRH(-u, axis);
    s.Tube(part, centre - axis * 0.003f, centre + axis * 0.003f, radius * 0.3f, radius * 0.3f, blued, 12);
    s.Tube(part, centre - axis * 0.0035f, centre + axis * 0.0035f, radius * 0.12f, radius * 0.12f, red, 8);
    for (int i = 0; i < 3; ++i) {
        glm::quat spin = glm::angleAxis(2.0943951f * float(i), axis);
        glm::vec3 out = spin * u;
        glm::quat turn = spin * frame;
        s.Box(part, centre + out * radius * 0.6f, glm::vec3(radius * 0.15f, radius * 0.42f, 0.0025f), blued,
              turn);
        s.Box(part, centre + out * radius * 0.85f + spin * glm::cross(axis, u) * radius * 0.12f,
              glm::vec3(radius * 0.05f, radius * 0.2f, 0.003f), edge,
              turn * glm::angleAxis(0.5f, glm::vec3(0, 0, 1)));
    }
}

WeaponDef ShurikensDef() {
    WeaponDef d;
    d.file = "shurikens";
    d.root = "Shurikens";
    d.parts = {{"StarsRight"}, {"StarsLeft", kLeftStars}};
    d.leftPart = StarsLeft;
    d.grip = {-0.075f, -0.11f, 0.37f};
    d.present = {-10.0f, 0.0f, 10.0f};
    d.muzzle = {0.0f, 0.05f, 0.0f};
    // A loose fist round the fan's pinch, the stars standing up out of it; each wrist lies out to its
    // own side, so that the forearms run off to the corners rather than standing up in view.
    d.right = HandGrip{.at = {0.0f, 0.0f, 0.0f},
                       .axis = {0, 0, 1},
                       .fingers = {1.0f, -0.7f, 0.0f},
                       .radius = 0.012f,
                       .thumb = {{0.1f, 0.9f, 0.4f}, {0.0f, 0.9f, 0.6f}}};
    d.left = d.right;
    d.left.fingers = {-1.0f, -0.7f, 0.0f};
    d.shapes = ShurikenShapes;
    d.clips = ShurikenClips;
    // A little from the front, so that the two fans stand apart instead of one over the other.
    d.pictureYaw = -125.0f;
    d.roughness = 0.3f;
    d.metallic = 0.8f;
    return d;
}

Model ShurikenModel() {
    WeaponShapes s;
    s.Node("Shuriken");
    StarShapes(s, -1, glm::vec3(0.0f), {0, 1, 0}, 0.09f);
    Model m;
    m.name = "shuriken";
    m.materials = {Material{.name = "Shuriken", .roughness = 0.3f, .metallic = 0.8f}};
    Mesh mesh = s.meshes["Shuriken"];
    for (Vertex& v : mesh.vertices)
        v.joints = glm::u16vec4(0);
    m.meshes.push_back(MeshNode{"Shuriken", mesh, 0, false});
    return m;
}

} // namespace artgen
