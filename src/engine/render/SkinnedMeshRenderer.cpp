/*
 * Picks the joint matrices a skinned mesh draws with and the local box that bounds it, each from a
 * preferred source or a fallback.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Mesh.h"

namespace engine {

const std::vector<glm::mat4>* SkinnedMeshRenderer::JointMatrices() const {
    if (jointSource) {
        return &jointSource();
    }
    return joints;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (!localBounds.IsEmpty()) {
        return localBounds;
    }
    Bounds box = MeshRenderer::LocalBounds();
    // An empty box stays empty, as padding could turn it into a real one.
    if (!box.IsEmpty()) {
        box.min -= glm::vec3(boundsPadding);
        box.max += glm::vec3(boundsPadding);
    }
    return box;
}

} // namespace engine
