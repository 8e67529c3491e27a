#pragma once

#include "engine/animation/Pose.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ModelData;
class Transform;

/// The bones of a model: every node of its hierarchy, so that a clip may move any of them, with the
/// rest pose and, for the chosen skin, the joints and their inverse bind matrices. In the scene each
/// bone is a child GameObject named like the bone; animators write them and skinned meshes read them.
class Skeleton {
public:
    /// `skin` picks the skin whose joints JointMatrices follow; a model without skins has none.
    static std::shared_ptr<const Skeleton> FromModel(const ModelData& model, int skin = 0);
    /// The skeleton of the model resource `name`, shared by everyone who asks.
    static std::shared_ptr<const Skeleton> Load(std::string_view name);

    int BoneCount() const { return int(names_.size()); }
    const std::string& BoneName(int bone) const { return names_[bone]; }
    int Parent(int bone) const { return parents_[bone]; }
    /// -1 when no bone has the name.
    int Find(std::string_view name) const;
    const Pose& RestPose() const { return rest_; }
    /// The bone's rest transform relative to the model's root.
    const glm::mat4& RestModelMatrix(int bone) const { return restModel_[bone]; }

    /// Skin joint i is bone Joints()[i]; vertex joint indices count in this order.
    const std::vector<int>& Joints() const { return joints_; }
    const std::vector<glm::mat4>& InverseBind() const { return inverseBind_; }
    /// The bone whose horizontal motion is root motion: the skin's first joint, else the first root.
    int RootBone() const { return rootBone_; }

    /// The bone objects under `root`, found by name (first match, depth first; null when missing).
    std::vector<Transform*> FindBones(Transform& root) const;
    /// Creates, under `root`, a GameObject in rest pose for every bone that has none yet.
    void CreateBoneObjects(Transform& root) const;

private:
    std::vector<std::string> names_;
    std::vector<int> parents_;
    Pose rest_;
    std::vector<glm::mat4> restModel_;
    std::vector<int> joints_;
    std::vector<glm::mat4> inverseBind_;
    int rootBone_ = -1;
};

} // namespace engine
