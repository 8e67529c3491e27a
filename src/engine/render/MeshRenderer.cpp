/*
 * Keeps a renderer's material slots, its cached world box and its place in the registry list that
 * AllRenderers returns. materials_ and instanced_ run in parallel: a set flag marks a slot whose
 * material this renderer made for itself. Enabling adds the renderer to the list; disabling and
 * destruction both take it out.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/detail/RenderRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

Material* MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0].get();
}

Material& MeshRenderer::material(int slot) {
    if (slot < 0) {
        slot = 0;
    }
    if (slot >= int(materials_.size())) {
        materials_.resize(slot + 1);
        instanced_.resize(slot + 1, false);
    }
    // The clone replaces the pointer in this slot only, so other renderers keep the original; an
    // empty slot gets a default material instead.
    if (!instanced_[slot]) {
        materials_[slot] = materials_[slot] ? materials_[slot]->Clone() : std::make_shared<Material>();
        instanced_[slot] = true;
    }
    return *materials_[slot];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
    if (slot < 0) {
        return;
    }
    if (slot >= int(materials_.size())) {
        materials_.resize(slot + 1);
        instanced_.resize(slot + 1, false);
    }
    materials_[slot] = std::move(material);
    // Clearing the flag makes the next material() call clone again rather than edit the shared
    // material just set.
    instanced_[slot] = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

Material* MeshRenderer::MaterialFor(int subMesh) const {
    if (materials_.empty()) {
        return nullptr;
    }
    // With two materials, sub-mesh 5 gives min(5, 1) = 1. A negative index wraps to a huge size_t
    // and so also lands on the last material.
    return materials_[std::min<std::size_t>(std::size_t(subMesh), materials_.size() - 1)].get();
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->GetBounds() : Bounds{};
}

const Bounds& MeshRenderer::WorldBounds() const {
    // The local box is cheap to ask for and covers every way it can change (mesh edits, another mesh,
    // a skinned renderer's own box); only the transform through the matrix is worth caching.
    Bounds local = LocalBounds();
    std::uint64_t transformVersion = transform().Version();
    if (transformVersion != boundsTransformVersion_ || local.min != boundsLocal_.min ||
        local.max != boundsLocal_.max) {
        worldBounds_ = local.Transformed(transform().LocalToWorld());
        boundsTransformVersion_ = transformVersion;
        boundsLocal_ = local;
    }
    return worldBounds_;
}

const std::vector<MeshRenderer*>& MeshRenderer::AllRenderers() {
    return detail::RenderRegistry::Get().meshes;
}

void MeshRenderer::OnEnabled() {
    detail::RenderRegistry::Add(detail::RenderRegistry::Get().meshes, this);
}
void MeshRenderer::OnDisabled() {
    detail::RenderRegistry::Remove(detail::RenderRegistry::Get().meshes, this);
}
MeshRenderer::~MeshRenderer() {
    MeshRenderer::OnDisabled();
}

} // namespace engine
