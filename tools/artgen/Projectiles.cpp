#include "FpWeapon.hpp"
#include <cmath>

namespace artgen {
namespace {

Model Alone(const std::string& name, WeaponShapes& s, float roughness, float metallic) {
    Model m;
    m.name = name;
    m.materials = {Material{.name = name, .roughness = roughness, .metallic = metallic}};
    for (const std::string& node : s.order) {
        Mesh mesh = s.meshes[node];
        for (Vertex& v : mesh.vertices)
            v.joints = glm::u16vec4(0);
        m.meshes.push_back(MeshNode{node, mesh, 0, false});
    }
    return m;
}

} // namespace

/// The saw launcher's blade: a flat steel disc in the XZ plane (it flies spinning about Y), a dark hub and
/// twenty-four hooked teeth round its rim; 0.3 m across, its centre at the origin.
Model SawBladeModel() {
    WeaponShapes s;
    s.Node("SawBlade");
    glm::vec3 steel = Lin({0.6f, 0.6f, 0.63f}), dark = Lin({0.1f, 0.1f, 0.1f}),
              band = Lin({0.75f, 0.2f, 0.08f});
    s.Tube(-1, {0, -0.003f, 0}, {0, 0.003f, 0}, 0.13f, 0.13f, steel, 32);
    s.Tube(-1, {0, -0.0035f, 0}, {0, 0.0035f, 0}, 0.08f, 0.08f, band, 24);
    s.Tube(-1, {0, -0.008f, 0}, {0, 0.008f, 0}, 0.025f, 0.025f, dark, 12);
    for (int i = 0; i < 24; ++i) {
        float a = 6.2831853f * float(i) / 24.0f;
        glm::quat turn = glm::angleAxis(a, glm::vec3(0, 1, 0)) * glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
        s.Box(-1, glm::angleAxis(a, glm::vec3(0, 1, 0)) * glm::vec3(0.138f, 0, 0), {0.012f, 0.0028f, 0.007f},
              steel * 1.1f, turn);
    }
    return Alone("saw_blade", s, 0.35f, 0.8f);
}

/// The firework launcher's rocket: a paper tube in red and gold bands with a pointed cap, a fuse at its tail
/// and a guide stick trailing behind; nose along +Z, its middle at the origin.
Model FireworkModel() {
    WeaponShapes s;
    s.Node("Firework");
    glm::vec3 red = Lin({0.8f, 0.1f, 0.08f}), gold = Lin({0.95f, 0.75f, 0.2f}),
              wood = Lin({0.6f, 0.45f, 0.25f}), dark = Lin({0.08f, 0.08f, 0.08f});
    for (int i = 0; i < 5; ++i) {
        float z = -0.06f + 0.03f * float(i);
        s.Tube(-1, {0, 0, z}, {0, 0, z + 0.03f}, 0.022f, 0.022f, i % 2 ? gold : red, 12);
    }
    s.Tube(-1, {0, 0, 0.09f}, {0, 0, 0.14f}, 0.024f, 0.0f, gold, 12);
    s.Tube(-1, {0, 0, -0.075f}, {0, 0, -0.06f}, 0.008f, 0.02f, dark, 8);
    s.Tube(-1, {0.022f, 0, -0.04f}, {0.022f, 0, -0.3f}, 0.004f, 0.004f, wood, 6);
    return Alone("firework", s, 0.8f, 0.0f);
}

} // namespace artgen
