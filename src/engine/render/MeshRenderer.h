#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Material;
class Mesh;

/// Draws a mesh with one material a sub-mesh (the last material serves any further sub-meshes).
/// Enabled state is visibility: a disabled renderer costs nothing a frame.
class MeshRenderer : public Component {
public:
    /// Also leaves the frame's lists when the world is torn down without hooks.
    ~MeshRenderer() override;

    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;
    /// Drawn with the outline of selected objects (RenderSettings::outlineColor).
    bool outlined = false;

    /// The material of slot 0 as shared with other renderers; null when there is none.
    Material* sharedMaterial() const;
    /// This renderer's own copy of slot `slot`, made on first use; later edits touch only this renderer.
    Material& material(int slot = 0);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterial(std::shared_ptr<Material> material, int slot = 0);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The material drawing sub-mesh `subMesh`, or null.
    Material* MaterialFor(int subMesh) const;

    /// The world box of what is drawn; recomputed only when the transform or the local box changes.
    const Bounds& WorldBounds() const;

    static const std::vector<MeshRenderer*>& AllRenderers();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// The box in the object's own space; skinned renderers widen it to cover their poses.
    virtual Bounds LocalBounds() const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    mutable Bounds worldBounds_;
    mutable Bounds boundsLocal_;
    mutable std::uint64_t boundsTransformVersion_ = 0;
};

} // namespace engine
