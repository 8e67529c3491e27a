#pragma once

#include "engine/render/MeshRenderer.h"

#include <glm/mat4x4.hpp>

#include <functional>
#include <vector>

namespace engine {

/// A mesh bent by joints on the GPU. The animator hands over one matrix a joint each frame: the
/// joint's pose times its inverse bind matrix, in this renderer's local space, so identity everywhere
/// draws the mesh as modelled. Without joint matrices the mesh draws unposed.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Joints a mesh may use; matrices past this are ignored (the vertex stage has room for this many).
    static constexpr int MaxJoints = 64;

    /// Either a vector the animator keeps up to date, or a function returning one (checked first).
    const std::vector<glm::mat4>* joints = nullptr;
    std::function<const std::vector<glm::mat4>&()> jointSource;

    /// The box, in the renderer's local space, that every pose stays inside. Empty: the mesh's box
    /// widened by `boundsPadding` on each side.
    Bounds localBounds;
    float boundsPadding = 0.5f; ///< metres; too small culls flailing limbs, too large culls nothing

    /// The matrices to draw with this frame, or null.
    const std::vector<glm::mat4>* JointMatrices() const;

protected:
    Bounds LocalBounds() const override;
};

} // namespace engine
