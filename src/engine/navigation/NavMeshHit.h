#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// The answer of NavMesh::SamplePosition and NavMesh::Raycast.
struct NavMeshHit {
    glm::vec3 position{0};
    glm::vec3 normal{0}; ///< of the edge hit, for a raycast
    float distance = 0;  ///< metres from the query point
    bool hit = false;
};

} // namespace engine
