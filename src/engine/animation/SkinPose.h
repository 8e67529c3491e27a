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

/// The skinning matrices of a skinned mesh, read by the renderer: put it on the object of the
/// SkinnedMeshRenderer and hand JointMatrices to the renderer's `jointSource`.
///
/// Joint matrix i = inverse(this object's world) · world of bone Joints()[i] · inverse bind i: it takes
/// a vertex from the model's bind space to where its bone is now, in this object's space. The bones are
/// looked for under `bonesRoot` (this object by default). The matrices follow the
/// bone objects, whoever moves them: an animator, or physics once the animator is disabled (a rag
/// doll). They are recomputed only after a bone or the root has moved.
class SkinPose : public Component {
public:
    void SetSkeleton(std::shared_ptr<const Skeleton> skeleton, Transform* bonesRoot = nullptr);
    const Skeleton* GetSkeleton() const { return skeleton_.get(); }

    /// One matrix a skin joint, in skin order; identity for a joint whose bone object is missing.
    const std::vector<glm::mat4>& JointMatrices();

private:
    void Bind();

    std::shared_ptr<const Skeleton> skeleton_;
    Ref<Transform> bonesRoot_;
    std::vector<Ref<Transform>> joints_;
    std::vector<std::uint64_t> versions_; ///< of each joint's transform, then the root's, when last computed
    std::vector<glm::mat4> matrices_;
    bool bound_ = false;
};

} // namespace engine
