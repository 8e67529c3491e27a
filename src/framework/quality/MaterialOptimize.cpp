/*
 * Goes through the renderer's material slots once at start and passes the ones holding the base
 * material to ReplaceMaterial, which chooses by the class found in UniversalRpSystem.
 */
#include "framework/quality/MaterialOptimize.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/quality/UniversalRpSystem.h"

namespace Tolvane {

void MaterialOptimize::OnStart() {
    const auto* gpu = UniversalRpSystem::Instance();
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    // Before classification the class is just its Medium default, and this check is not repeated
    // later.
    if (gpu == nullptr || !gpu->IsReady() || renderer == nullptr || !BaseMaterial) {
        return;
    }
    const auto& slots = renderer->sharedMaterials();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] == BaseMaterial) {
            ReplaceMaterial(static_cast<int>(slot));
        }
    }
}

void MaterialOptimize::ReplaceMaterial(int id) {
    const auto* gpu = UniversalRpSystem::Instance();
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (gpu == nullptr || renderer == nullptr) {
        return;
    }
    for (const MaterialOverrideInfo& info : MaterialOverrides) {
        // The class must match exactly: a High device with only a Medium override keeps its
        // material.
        if (info.Material && info.Performance == gpu->gpuPerformance) {
            renderer->SetSharedMaterial(info.Material, id);
            return;
        }
    }
}

} // namespace Tolvane
