#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
    glm::mat4 rows = glm::transpose(viewProjection);
    // Each plane is the clip-space inequality -w <= x, y, z <= w written in world terms.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (auto& plane : planes_) {
        plane /= glm::length(glm::vec3(plane));
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    if (box.IsEmpty()) {
        return false;
    }
    for (const auto& plane : planes_) {
        // The box corner furthest along the plane's normal decides.
        glm::vec3 corner{plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                         plane.z >= 0 ? box.max.z : box.min.z};
        if (glm::dot(glm::vec3(plane), corner) + plane.w < 0) {
            return false;
        }
    }
    return true;
}

bool Frustum::Contains(glm::vec3 point) const {
    for (const auto& plane : planes_) {
        if (glm::dot(glm::vec3(plane), point) + plane.w < 0) {
            return false;
        }
    }
    return true;
}

} // namespace engine
