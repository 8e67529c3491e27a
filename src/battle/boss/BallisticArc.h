#pragma once

#include <glm/vec3.hpp>

namespace Grimhollow {

/// The one arc that boss jumps and thrown boss objects fly: up to `height` above the start, down to the
/// end, at a constant horizontal speed. Times in seconds, lengths in metres.
struct BallisticArc {
    glm::vec3 startPos{0};
    glm::vec3 endPos{0};
    glm::vec3 v0{0};
    float gravity = 9.8f;
    float duration = 0;

    /// An end above the apex cannot be reached; it is treated as lying at the apex.
    static BallisticArc Between(glm::vec3 start, glm::vec3 end, float height, float gravity);
    /// The point at flight time `t`, clamped to the flight.
    glm::vec3 At(float t) const;
};

} // namespace Grimhollow
