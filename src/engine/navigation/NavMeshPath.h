#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

enum class NavMeshPathStatus {
    Complete, ///< reaches the destination
    Partial,  ///< ends as near to it as the mesh allows
    Invalid,  ///< no path: start or end off the mesh
};

/// A planned path: its corners from start to end. Reuse one to plan without allocating.
class NavMeshPath {
public:
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
    /// Metres along the corners.
    float Length() const;
};

} // namespace engine
