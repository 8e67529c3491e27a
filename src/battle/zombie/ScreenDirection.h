#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

namespace Grimhollow {

/// Whether `world` is inside the camera's view.
inline bool InView(const engine::Camera& camera, glm::vec3 world) {
    glm::vec3 v = camera.WorldToViewportPoint(world);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z > 0;
}

/// The radar's reading of `world` seen from the camera: the unit direction across the screen and its angle
/// in degrees (0 up, positive to the left). Leaves both as they were, and answers false, when the point lies
/// straight ahead or behind, where no direction is defined.
inline bool ScreenDirection(const engine::Camera& camera, glm::vec3 world, glm::vec3& direction,
                            float& angle) {
    glm::vec3 local = camera.transform().InverseTransformPoint(world);
    glm::vec3 flat{local.x, local.y, 0};
    if (glm::length(flat) < 1e-6f) {
        return false;
    }
    direction = glm::normalize(flat);
    float a = glm::degrees(std::asin(std::fabs(direction.x)));
    if (direction.x < 0) {
        angle = direction.y > 0 ? a : 180 - a;
    } else {
        angle = direction.y > 0 ? -a : 180 + a;
    }
    return true;
}

} // namespace Grimhollow
