/*
 * Merges the pieces at rest into one mesh and hands a piece back to its own renderer while its
 * body moves. Entry i of renderers and entry i of bodies belong to the same piece. Each update
 * compares body and renderer, flips those that disagree and rebuilds if any did. An enabled
 * renderer thus means that the piece is left out of the merged mesh.
 */
#include "battle/environment/BreakableBuilding.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Grimhollow {

void BreakableBuilding::OnCreated() {
    currentRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    renderers.clear();
    // Starting at the children keeps this object's own renderer out of the list; otherwise the
    // merged mesh would be fed back into itself.
    for (int i = 0; i < transform().ChildCount(); ++i) {
        for (auto* renderer :
             transform().Child(i).gameObject().GetComponentsInChildren<engine::MeshRenderer>(false)) {
            renderers.emplace_back(renderer);
        }
    }
}

// A null is stored for a piece without a body, which keeps the two lists aligned. Setting rebuild
// forces a build even if no renderer changes state.
void BreakableBuilding::Init() {
    bodies.clear();
    for (auto& renderer : renderers) {
        bodies.emplace_back(renderer ? renderer->gameObject().GetComponent<engine::Rigidbody>() : nullptr);
    }
    needInit = false;
    rebuild = true;
}

void BreakableBuilding::OnUpdate() {
    // Must come before Init, which raises the flag; cleared afterwards, the build due after a
    // reset could be lost.
    rebuild = false;
    if (needInit) {
        Init();
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i]) {
            continue;
        }
        // A piece with no body or a kinematic one counts as standing and stays in the merged mesh.
        bool loose = bodies[i] && !bodies[i]->IsKinematic();
        if (loose != renderers[i]->IsEnabled()) {
            renderers[i]->SetEnabled(loose);
            rebuild = true;
        }
    }
    if (rebuild) {
        Build();
    }
}

// Materials are compared by pointer, so equal but separate ones get their own entries, and null is
// an entry like any other. Both lists grow together, so one index serves both.
int BreakableBuilding::GetOrAddMaterial(const std::shared_ptr<engine::Material>& material) {
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (materials[i] == material) {
            return static_cast<int>(i);
        }
    }
    materials.push_back(material);
    combineList.emplace_back();
    return static_cast<int>(materials.size()) - 1;
}

void BreakableBuilding::Build() {
    materials.clear();
    combineList.clear();
    // Brings each piece into this object's space, because the merged mesh is drawn with this
    // object's transform.
    glm::mat4 toLocal = transform().WorldToLocal();
    for (auto& renderer : renderers) {
        if (!renderer || renderer->IsEnabled() || !renderer->mesh) {
            continue;
        }
        const auto& shared = renderer->sharedMaterials();
        glm::mat4 placed = toLocal * renderer->transform().LocalToWorld();
        int slots = std::max<int>(1, static_cast<int>(renderer->mesh->subMeshes.size()));
        for (int d = 0; d < slots; ++d) {
            // Slots beyond the last material reuse it: three sub-meshes with two materials take 0,
            // 1 and 1.
            auto material = shared.empty() ? nullptr : shared[std::min<std::size_t>(d, shared.size() - 1)];
            int index = GetOrAddMaterial(material);
            combineList[static_cast<std::size_t>(index)].push_back(
                {renderer->mesh.get(), placed, renderer->mesh->subMeshes.empty() ? -1 : d});
        }
    }
    parts_.clear();
    // The second pass joins one mesh per material without merging them, so the sub-meshes keep the
    // order of materials. These entries hold raw pointers, which parts_ keeps valid.
    std::vector<engine::Mesh::Part> final;
    for (const auto& list : combineList) {
        parts_.push_back(engine::Mesh::Combine(list, true));
        final.push_back({parts_.back().get(), glm::mat4(1), -1});
    }
    if (currentRenderer) {
        currentRenderer->mesh = engine::Mesh::Combine(final, false);
        currentRenderer->SetSharedMaterials(materials);
    }
}

std::size_t BreakableBuilding::CombinedTriangles() const {
    return currentRenderer && currentRenderer->mesh ? currentRenderer->mesh->TriangleCount() : 0;
}

} // namespace Grimhollow
