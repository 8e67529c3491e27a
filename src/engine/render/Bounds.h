#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// An axis-aligned box. An empty box (min above max) grows from the first point encapsulated.
struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    static Bounds FromCenterExtents(glm::vec3 center, glm::vec3 extents) {
        return {center - extents, center + extents};
    }
    bool IsEmpty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    void Encapsulate(glm::vec3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(glm::vec3 point) const;
    /// The box that holds this one after `matrix` (tight for rotations, loose for nothing).
    Bounds Transformed(const glm::mat4& matrix) const;
};

} // namespace engine
