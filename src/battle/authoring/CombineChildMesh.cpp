/*
 * Merges the meshes below an object into one renderer on that object and counts the triangles and
 * vertices of the result. Enabling only refreshes the counts; the merge runs when BuildMesh is
 * called.
 */
#include "battle/authoring/CombineChildMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Grimhollow {

void CombineChildMesh::OnEnabled() {
    if (!meshFilter) {
        meshFilter = engine::Ref<engine::MeshRenderer>(gameObject().GetComponent<engine::MeshRenderer>());
    }
    Count();
}

void CombineChildMesh::Count() {
    const engine::Mesh* mesh = meshFilter ? meshFilter->mesh.get() : nullptr;
    // Three indices make one triangle, so 36 indices count as 12. Without a mesh both counts are
    // 0.
    trianges = mesh != nullptr ? static_cast<int>(mesh->indices.size() / 3) : 0;
    vertices = mesh != nullptr ? static_cast<int>(mesh->positions.size()) : 0;
}

void CombineChildMesh::BuildMesh() {
    std::vector<engine::Mesh::Part> parts;
    // The parts hold raw pointers, so these shared owners must last until Combine returns.
    std::vector<std::shared_ptr<engine::Mesh>> keep; // the parts' meshes, while the merge reads them
    for (auto* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->mesh) {
            continue;
        }
        keep.push_back(renderer->mesh);
        parts.push_back({renderer->mesh.get(), renderer->transform().LocalToWorld()});
        // Hides the source, which would otherwise be drawn along with the merged mesh.
        renderer->gameObject().SetActive(false);
    }
    auto merged = engine::Mesh::Combine(parts);
    merged->RecalculateNormals();
    merged->RecalculateBounds();
    // The object's own renderer may have been among the sources, so the loop may have switched
    // this object off.
    gameObject().SetActive(true);
    auto* own = gameObject().GetComponent<engine::MeshRenderer>();
    if (own == nullptr) {
        own = &gameObject().AddComponent<engine::MeshRenderer>();
    }
    own->mesh = std::move(merged);
    meshFilter = engine::Ref<engine::MeshRenderer>(own);
    Count();
}

} // namespace Grimhollow
