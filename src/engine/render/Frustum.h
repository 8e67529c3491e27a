#pragma once

#include "engine/render/Bounds.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace engine {

/// The six planes of a view volume, pointing inwards, taken from a view-projection matrix with
/// clip depth -1..1. Boxes are tested conservatively: a box near a corner may pass while outside.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const glm::mat4& viewProjection);

    bool Intersects(const Bounds& box) const;
    bool Contains(glm::vec3 point) const;
    const std::array<glm::vec4, 6>& Planes() const { return planes_; }

private:
    std::array<glm::vec4, 6> planes_{};
};

} // namespace engine
