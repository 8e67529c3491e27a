/*
 * Joins separate rigid meshes into one skinned mesh in which each piece's transform serves as a
 * bone. BuildMesh gathers the pieces and calls MyCombineMesh once for each; that call appends to
 * the growing vertex, index and bone lists and publishes the result. The piece objects remain, so
 * moving one still moves its part of the mesh, and the physics switches work through the bodies in
 * the same hierarchy.
 */
#include "battle/authoring/CombineSkinedmesh.h"

#include "battle/authoring/SkinBones.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void CombineSkinedmesh::BuildMesh() {
    skinmesh.clear();
    // Inactive children are included. Renderers that are already skinned are left out, and the
    // search runs before this object gets its own skinned renderer.
    for (auto* piece : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (dynamic_cast<engine::SkinnedMeshRenderer*>(piece) == nullptr) {
            skinmesh.emplace_back(piece);
        }
    }
    auto& renderer = gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    renderer.mesh = std::make_shared<engine::Mesh>();
    skinnedmeshRenderer = engine::Ref<engine::SkinnedMeshRenderer>(renderer);
    org = std::make_shared<engine::Mesh>();
    currentIndex = 0;
    for (std::size_t i = 0; i < skinmesh.size(); ++i) {
        MyCombineMesh();
    }
    if (skinnedmeshRenderer->mesh) {
        skinnedmeshRenderer->mesh->RecalculateBounds();
    }
}

void CombineSkinedmesh::MyCombineMesh() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(skinmesh.size())) {
        return;
    }
    // The index moves on before the piece is tested, so an unusable piece is skipped and the next
    // call takes the following one.
    engine::MeshRenderer* piece = skinmesh[std::size_t(currentIndex++)].Get();
    if (piece == nullptr || !piece->mesh || !skinnedmeshRenderer) {
        return;
    }
    const engine::Mesh& mesh = *piece->mesh;
    // Goes from the piece's space to this object's space. For a piece shifted by (2, 0, 0) without
    // rotation or scale, the vertex (1, 0, 0) becomes (3, 0, 0).
    glm::mat4 toRoot = transform().WorldToLocal() * piece->transform().LocalToWorld();
    // Taken before the vertices are added. If 24 are already there, the piece's index 5 becomes
    // 29.
    auto base = static_cast<std::uint32_t>(newVer.size());
    for (glm::vec3 v : mesh.positions) {
        newVer.push_back(glm::vec3(toRoot * glm::vec4(v, 1)));
    }
    for (std::uint32_t index : mesh.indices) {
        newTri.push_back(index + base);
    }
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Missing texture coordinates are filled with zero to keep one entry per vertex.
        newUv.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0));
    }
    listBones.emplace_back(&piece->transform());
    // The bone number is stored in one byte, so numbers 0 to 255 fit, which means at most 256
    // pieces.
    auto bone = static_cast<std::uint8_t>(listBones.size() - 1);
    oldListBoneWeight.insert(oldListBoneWeight.end(), mesh.positions.size(), glm::u8vec4(bone, 0, 0, 0));
    // Full weight on one bone keeps each piece rigid.
    newListBoneWeight.insert(newListBoneWeight.end(), mesh.positions.size(), glm::vec4(1, 0, 0, 0));
    // Maps this object's space to the bone's space as they stand now. Multiplied by the bone's
    // unchanged LocalToWorld it gives back this object's own matrix, so the vertices start where
    // they were.
    newListBindpose.push_back(piece->transform().WorldToLocal() * transform().LocalToWorld());
    // The lists hold all pieces so far, so the whole mesh is replaced each time. Normals are not
    // carried over; RebuildNormal computes them.
    org->positions = newVer;
    org->indices = newTri;
    org->uvs = newUv;
    org->joints = oldListBoneWeight;
    org->weights = newListBoneWeight;
    org->MarkChanged();
    auto* bones = gameObject().GetComponent<SkinBones>();
    if (bones == nullptr) {
        bones = &gameObject().AddComponent<SkinBones>();
        bones->Attach(*skinnedmeshRenderer);
    }
    bones->bones = listBones;
    bones->bindposes = newListBindpose;
    skinnedmeshRenderer->mesh = org;
    engine::GameObject::Destroy(*piece); // the piece's own drawing; it stays as the bone
}

// Hands the bodies to the physics simulation; the mesh follows wherever bodies move its bones.
void CombineSkinedmesh::DropMesh() {
    for (auto* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetKinematic(false);
    }
}

// Stops forces and collisions from moving the bodies, the reverse of DropMesh.
void CombineSkinedmesh::DisablePhysic() {
    for (auto* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetKinematic(true);
    }
}

void CombineSkinedmesh::RebuildNormal() {
    if (skinnedmeshRenderer && skinnedmeshRenderer->mesh) {
        skinnedmeshRenderer->mesh->RecalculateNormals();
        skinnedmeshRenderer->mesh->RecalculateBounds();
    }
}

} // namespace Grimhollow
