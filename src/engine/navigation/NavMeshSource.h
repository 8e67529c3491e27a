#pragma once

#include "engine/navigation/OffMeshLink.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// The triangles a scene's navigation mesh is baked from, in world space: the walkable ground and the
/// static obstacles, which block whatever they stand on. The scene builder fills one and bakes it.
struct NavMeshSource {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<bool> walkable; ///< one per triangle
    std::vector<OffMeshLink> links;

    /// Adds a mesh placed by `localToWorld`. Indices beyond the vertices are reported and the mesh skipped.
    bool AddMesh(std::span<const glm::vec3> meshVertices, std::span<const std::uint32_t> meshIndices,
                 const glm::mat4& localToWorld, bool isWalkable);
    /// A solid box that agents walk round (its top is not walkable).
    void AddBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation = {1, 0, 0, 0});
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

} // namespace engine
