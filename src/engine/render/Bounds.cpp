/*
 * Grows axis-aligned boxes, tests points against them and refits them after a matrix.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::Encapsulate(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    // An empty box has its corners at 1e30 and -1e30, so taking them in would stretch this box
    // over everything.
    if (!other.IsEmpty()) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
}

bool Bounds::Contains(glm::vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    if (IsEmpty()) {
        return *this;
    }
    // Centre and extents through the matrix: the absolute matrix maps extents to the new extents.
    glm::vec3 center = glm::vec3(matrix * glm::vec4(Center(), 1));
    glm::vec3 extents = Extents();
    glm::vec3 out{0};
    for (int axis = 0; axis < 3; ++axis) {
        // A quarter turn about Z takes extents (1, 2, 3) to (2, 1, 3).
        out += glm::abs(glm::vec3(matrix[axis])) * extents[axis];
    }
    return FromCenterExtents(center, out);
}

} // namespace engine
