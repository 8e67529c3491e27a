#pragma once

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace content {

/// `v` turned `yaw` degrees about the vertical; a positive yaw turns +Z towards +X.
inline glm::vec3 Turn(glm::vec3 v, float yaw) {
    float r = glm::radians(yaw);
    return {v.x * std::cos(r) + v.z * std::sin(r), v.y, -v.x * std::sin(r) + v.z * std::cos(r)};
}

inline glm::vec4 Shade(glm::vec4 c, float f) {
    return {glm::vec3(c) * f, c.a};
}

inline glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return glm::mix(a, b, t);
}

/// Places boxes in a local frame: x across, y up, z out of the face.
struct Frame {
    glm::vec3 origin;
    float yaw;
    glm::vec3 At(float x, float y, float z) const { return origin + Turn({x, y, z}, yaw); }
};

} // namespace content
