#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// One particle as the renderer draws it: a camera-facing square of `size` metres at `position`
/// (world space), turned by `rotation` degrees about the view axis, tinted by `colour` (linear RGBA).
struct ParticleDrawItem {
    glm::vec3 position{0};
    float size = 1;
    glm::vec4 colour{1};
    float rotation = 0;
};

} // namespace engine
