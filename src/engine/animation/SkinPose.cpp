/*
 * Computes skinning matrices from the bone objects and reuses them while nothing has moved.
 * SetSkeleton just marks the binding stale; the next JointMatrices call looks the bones up through
 * Bind, then compares transform versions to decide whether to recompute. The bone objects must
 * therefore exist before that call.
 */
#include "engine/animation/SkinPose.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Transform.h"

namespace engine {

void SkinPose::SetSkeleton(std::shared_ptr<const Skeleton> skeleton, Transform* bonesRoot) {
    skeleton_ = std::move(skeleton);
    bonesRoot_ = bonesRoot;
    bound_ = false;
}

void SkinPose::Bind() {
    bound_ = true;
    joints_.clear();
    matrices_.clear();
    versions_.clear();
    if (!skeleton_) {
        return;
    }
    std::vector<Transform*> bones = skeleton_->FindBones(bonesRoot_ ? *bonesRoot_ : transform());
    for (int bone : skeleton_->Joints()) {
        joints_.emplace_back(bones[bone]);
    }
    matrices_.assign(joints_.size(), glm::mat4(1));
    versions_.assign(joints_.size() + 1, 0); // versions start at 1, so the first call computes
}

const std::vector<glm::mat4>& SkinPose::JointMatrices() {
    if (!bound_) {
        Bind();
    }
    bool changed = versions_.empty() || versions_.back() != transform().Version();
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Transform* joint = joints_[i].Get();
        changed = changed || (joint != nullptr && joint->Version() != versions_[i]);
    }
    if (!changed) {
        return matrices_;
    }
    glm::mat4 fromWorld = transform().WorldToLocal();
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        // A joint without an object is skipped and keeps the matrix it has, which is Bind's
        // identity if the bone was never found.
        if (Transform* joint = joints_[i].Get()) {
            matrices_[i] = fromWorld * joint->LocalToWorld() * skeleton_->InverseBind()[i];
            versions_[i] = joint->Version();
        }
    }
    if (!versions_.empty()) {
        versions_.back() = transform().Version();
    }
    return matrices_;
}

} // namespace engine
