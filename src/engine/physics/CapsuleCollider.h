#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along a local axis. `Height()` is the whole length, caps included; it never goes below
/// twice the radius.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    float Radius() const { return radius_; }
    float Height() const { return height_; }
    Axis Direction() const { return direction_; }
    void SetRadius(float metres);
    void SetHeight(float metres);
    void SetDirection(Axis axis);

private:
    void BuildShape(ShapeBuild& build, glm::vec3 scale) const override;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

} // namespace engine
