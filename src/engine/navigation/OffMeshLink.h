#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// A connection the mesh cannot show by walking: a jump down, a gap, a wall to climb. Agents path over
/// it, stop at its start (NavMeshAgent::IsOnOffMeshLink) and the game crosses it, then calls
/// NavMeshAgent::CompleteOffMeshLink.
struct OffMeshLink {
    glm::vec3 start{0};
    glm::vec3 end{0};
    float radius = 0.5f; ///< metres around each end within which the link is found
    bool bidirectional = false;
    int userId = 0; ///< the game's own tag, handed back in OffMeshLinkData
};

/// The link an agent stands on.
struct OffMeshLinkData {
    bool valid = false;
    glm::vec3 startPos{0}; ///< the end the agent came to
    glm::vec3 endPos{0};   ///< the end it is to land on
    int userId = 0;
};

} // namespace engine
