#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `Size()` metres (full edge lengths, before the object's scale), centred on `Center()`.
class BoxCollider final : public Collider {
public:
    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size);

private:
    void BuildShape(ShapeBuild& build, glm::vec3 scale) const override;
    glm::vec3 size_{1};
};

} // namespace engine
