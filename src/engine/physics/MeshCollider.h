#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A static triangle mesh (level geometry, buildings). Ray hits report the triangle's index, that is
/// the position of its first index in `indices` divided by three. It must not carry a dynamic body.
class MeshCollider final : public Collider {
public:
    /// Copies the mesh. Indices out of range are reported and the mesh is refused.
    bool SetMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices);
    std::size_t TriangleCount() const { return indices_.size() / 3; }

private:
    void BuildShape(ShapeBuild& build, glm::vec3 scale) const override;
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
