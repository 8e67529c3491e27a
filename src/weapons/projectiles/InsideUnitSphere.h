#pragma once

#include "engine/core/Random.h"

#include <glm/vec3.hpp>

namespace Grimhollow {

/// A point drawn uniformly inside the ball of radius 1.
inline glm::vec3 InsideUnitSphere(engine::Random& random) {
    for (;;) {
        glm::vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) {
            return p;
        }
    }
}

} // namespace Grimhollow
