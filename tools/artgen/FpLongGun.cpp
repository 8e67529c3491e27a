#include "FpWeapon.hpp"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace artgen {

// The long guns share a hold: the right hand on a raked pistol grip at the origin, the left on an upright
// fore-grip `foreZ` metres ahead of it, as the flamethrower and the launcher carry theirs.
void HoldByGrips(WeaponDef& d, float foreZ) {
    glm::vec3 up = glm::normalize(glm::vec3(0.0f, 1.0f, 0.27f));
    d.right = HandGrip{.at = {0.0f, -0.025f, -0.012f},
                       .axis = up,
                       .fingers = {-0.55f, 0, 1},
                       .radius = 0.018f,
                       .trigger = true,
                       .thumb = {{0.1f, -0.75f, 0.65f}, {0.2f, -0.5f, 0.8f}}};
    glm::vec3 fore = glm::normalize(glm::vec3(0.0f, 1.0f, 0.18f));
    d.left = HandGrip{.at = {0.0f, -0.005f, foreZ},
                      .axis = fore,
                      .fingers = {0.55f, 0, 1},
                      .radius = 0.016f,
                      .thumb = {{-0.2f, -0.8f, 0.55f}, {-0.6f, -0.45f, 0.65f}}};
}

void HoldOverTheTop(WeaponDef& d, float z) {
    WeaponShapes shapes;
    d.shapes(shapes);
    // The body's top and half breadth in the cross-section at `z`: where the shapes' edges cross it.
    float top = -1.0f, half = 0.0f;
    for (const auto& [name, mesh] : shapes.meshes)
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            for (size_t e = 0; e < 3; ++e) {
                glm::vec3 a = mesh.vertices[mesh.indices[t + e]].position;
                glm::vec3 b = mesh.vertices[mesh.indices[t + (e + 1) % 3]].position;
                if ((a.z - z) * (b.z - z) > 0.0f || a.z == b.z)
                    continue;
                glm::vec3 p = glm::mix(a, b, (z - a.z) / (b.z - a.z));
                top = std::max(top, p.y);
                half = std::max(half, std::fabs(p.x));
            }
    d.left = HandGrip{.at = {0.0f, top - half, z},
                      .axis = {0.0f, 0.0f, -1.0f},
                      .fingers = {-0.55f, 0.85f, 0.0f},
                      .radius = half,
                      .thumb = {{0.3f, -0.6f, -0.5f}, {0.3f, -0.8f, -0.2f}}};
}

void GripShapes(WeaponShapes& s, float foreZ, glm::vec3 color) {
    glm::quat rake = glm::angleAxis(glm::radians(15.0f), glm::vec3(1, 0, 0));
    glm::quat fore = glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0));
    glm::vec3 steel = Lin({0.45f, 0.45f, 0.47f});
    s.Box(-1, {0.0f, -0.03f, -0.012f}, {0.015f, 0.05f, 0.021f}, color, rake);
    s.Box(-1, {0.0f, 0.004f, 0.03f}, {0.004f, 0.004f, 0.03f}, color * 0.8f);
    s.Box(-1, {0.0f, 0.012f, 0.04f}, {0.002f, 0.009f, 0.003f}, steel);
    s.Box(-1, {0.0f, -0.03f, foreZ}, {0.014f, 0.045f, 0.017f}, color, fore);
}

Hold Kicked(glm::vec3 offset, glm::vec3 turn) {
    Hold h;
    h.offset = offset;
    h.turn = turn;
    return h;
}

} // namespace artgen
