#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace Grimhollow {

/// An authoring tool: merges every mesh in and under its object into one, in world coordinates, so a
/// heap of props draws in one call, and shows the author what it costs.
class CombineChildMesh : public engine::Component {
public:
    int trianges = 0;
    int vertices = 0;
    engine::Ref<engine::MeshRenderer> meshFilter; ///< receives the merged mesh; the object's own

    void BuildMesh();

protected:
    void OnEnabled() override;

private:
    void Count();
};

} // namespace Grimhollow
