#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Skeleton;
class Transform;

/// The skinning matrices of a skinned mesh, read by the renderer. Put it on the model's root object
/// (the one whose children are the bone objects) and draw the mesh with that object's LocalToWorld.
///
/// Joint matrix i = inverse(root world) · world of bone Joints()[i] · inverse bind i: it takes a vertex
/// from the model's bind space to where its bone is now, relative to the root. The matrices follow the
/// bone objects, whoever moves them: an animator, or physics once the animator is disabled (a rag
/// doll). They are recomputed only after a bone or the root has moved.
class SkinPose : public Component {
public:
    void SetSkeleton(std::shared_ptr<const Skeleton> skeleton);
    const Skeleton* GetSkeleton() const { return skeleton_.get(); }

    /// One matrix a skin joint, in skin order; identity for a joint whose bone object is missing.
    const std::vector<glm::mat4>& JointMatrices();

private:
    void Bind();

    std::shared_ptr<const Skeleton> skeleton_;
    std::vector<Ref<Transform>> joints_;
    std::vector<std::uint64_t> versions_; ///< of each joint's transform, then the root's, when last computed
    std::vector<glm::mat4> matrices_;
    bool bound_ = false;
};

} // namespace engine
