/*
 * Gathers triangles in world space into one shared vertex and index list, with a walkable flag for
 * each triangle; boxes go through the same path as meshes.
 */
#include "engine/navigation/NavMeshSource.h"

#include "engine/core/Log.h"

namespace engine {

bool NavMeshSource::AddMesh(std::span<const glm::vec3> meshVertices,
                            std::span<const std::uint32_t> meshIndices, const glm::mat4& localToWorld,
                            bool isWalkable) {
    if (meshIndices.size() % 3 != 0) {
        Log::Error("navigation: a source mesh has {} indices, not whole triangles", meshIndices.size());
        return false;
    }
    // The whole mesh is checked before anything is appended, so a rejected one leaves the source
    // unchanged.
    for (std::uint32_t index : meshIndices) {
        if (index >= meshVertices.size()) {
            Log::Error("navigation: a source mesh has index {} beyond its {} vertices", index,
                       meshVertices.size());
            return false;
        }
    }
    // Indices count from the mesh's own first vertex: with 100 vertices already stored, its index
    // 2 becomes 102.
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (glm::vec3 v : meshVertices) {
        vertices.push_back(glm::vec3(localToWorld * glm::vec4(v, 1)));
    }
    for (std::uint32_t index : meshIndices) {
        indices.push_back(base + index);
    }
    walkable.insert(walkable.end(), meshIndices.size() / 3, isWalkable);
    return true;
}

void NavMeshSource::AddBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation) {
    // Two triangles a side, wound counter-clockwise seen from outside. Corner bits 0, 1 and 2
    // choose +x, +y and +z, so corner 5 is (+, -, +); changing the numbering means changing this
    // table.
    static constexpr std::uint32_t faces[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                              2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        glm::vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners[i] = center + rotation * (sign * halfExtents);
    }
    AddMesh(corners, faces, glm::mat4(1), false);
}

} // namespace engine
