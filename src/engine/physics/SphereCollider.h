#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball; a non-uniform scale takes its largest axis.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float metres);

private:
    void BuildShape(ShapeBuild& build, glm::vec3 scale) const override;
    float radius_ = 0.5f;
};

} // namespace engine
