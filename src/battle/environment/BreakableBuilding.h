#pragma once

#include "battle/wave/IResetable.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
class Rigidbody;
} // namespace engine

namespace Grimhollow {

/// Draws a breakable building's standing pieces as one combined mesh on its own object, one sub-mesh a
/// material, and lets a piece draw itself only while it falls. The mesh is rebuilt only when a piece
/// starts or stops moving, and after a reset.
class BreakableBuilding : public engine::Component, public IResetable {
public:
    /// The pieces' renderers: every mesh renderer under the object's children, not its own.
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    engine::Ref<engine::MeshRenderer> currentRenderer;
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    bool needInit = true;
    bool rebuild = false;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<std::vector<engine::Mesh::Part>> combineList;

    void Reset(ResetMode) override { needInit = true; }
    void Init();
    void Build();
    int GetOrAddMaterial(const std::shared_ptr<engine::Material>& material);
    /// Triangles the combined mesh draws now.
    std::size_t CombinedTriangles() const;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    std::vector<std::shared_ptr<engine::Mesh>> parts_; // per material, kept alive for the combine
};

} // namespace Grimhollow
