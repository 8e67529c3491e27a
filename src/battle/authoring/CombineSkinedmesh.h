#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace Grimhollow {

/// An authoring tool: draws many rigid pieces as one skinned mesh, each piece a bone of its own, so a
/// building that falls apart still costs one draw while it stands.
class CombineSkinedmesh : public engine::Component {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedmeshRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> skinmesh; ///< the pieces to merge
    int currentIndex = 0;
    std::vector<engine::Ref<engine::Transform>> listBones;
    std::shared_ptr<engine::Mesh> org; ///< the merged mesh
    std::vector<glm::vec3> oldVer, newVer;
    std::vector<std::uint32_t> oldTri, newTri;
    std::vector<glm::vec2> oldUv, newUv;
    std::vector<glm::mat4> oldListBindpose, newListBindpose;
    std::vector<glm::u8vec4> oldListBoneWeight;
    std::vector<glm::vec4> newListBoneWeight;

    void BuildMesh();
    /// Merges the next piece and moves on; a piece without a mesh is passed over.
    void MyCombineMesh();
    void DropMesh();
    void DisablePhysic();
    void RebuildNormal();
};

} // namespace Grimhollow
