/*
 * Builds a skeleton from a model's node tree and ties its bones to scene objects by name.
 * FromModel gives bone i the index of node i, so parents, rest poses and skin joints share one
 * numbering; Load does the same for a named resource through the resource cache. FindBones walks a
 * transform tree to map bones to objects, and CreateBoneObjects fills the gaps in that map with
 * new objects in rest pose.
 */
#include "engine/animation/Skeleton.h"

#include "engine/assets/ModelData.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Scale applies first, then rotation, then translation, so a bone's own scale does not stretch its
// offset from the parent.
glm::mat4 Matrix(const BoneTransform& bone) {
    return glm::translate(glm::mat4(1), bone.translation) * glm::mat4_cast(bone.rotation) *
           glm::scale(glm::mat4(1), bone.scale);
}

void CollectBones(Transform& at, const Skeleton& skeleton, std::vector<Transform*>& found) {
    for (int i = 0; i < at.ChildCount(); ++i) {
        Transform& child = at.Child(i);
        int bone = skeleton.Find(child.gameObject().name);
        // The first object met keeps the bone: a parent is tested before its children, and a later
        // object of the same name is ignored. The walk also goes on below objects that are not
        // bones.
        if (bone >= 0 && found[bone] == nullptr) {
            found[bone] = &child;
        }
        CollectBones(child, skeleton, found);
    }
}

} // namespace

std::shared_ptr<const Skeleton> Skeleton::FromModel(const ModelData& model, int skin) {
    auto skeleton = std::make_shared<Skeleton>();
    int count = int(model.nodes.size());
    skeleton->rest_.bones.resize(count);
    for (int i = 0; i < count; ++i) {
        const NodeData& node = model.nodes[i];
        skeleton->names_.push_back(node.name.empty() ? "node" + std::to_string(i) : node.name);
        skeleton->parents_.push_back(node.parent);
        skeleton->rest_.bones[i] = {node.translation, node.rotation, node.scale};
    }
    // Nodes may come before their parents in a file, so the model matrices are filled parent first.
    skeleton->restModel_.assign(count, glm::mat4(1));
    // Children are pushed after their parent's matrix is stored, so restModel_[parent] is final
    // when it is read. Nodes that cannot be reached from the roots keep the identity.
    std::vector<int> pending(model.roots.begin(), model.roots.end());
    while (!pending.empty()) {
        int bone = pending.back();
        pending.pop_back();
        int parent = skeleton->parents_[bone];
        glm::mat4 parentMatrix = parent >= 0 ? skeleton->restModel_[parent] : glm::mat4(1);
        skeleton->restModel_[bone] = parentMatrix * Matrix(skeleton->rest_.bones[bone]);
        pending.insert(pending.end(), model.nodes[bone].children.begin(), model.nodes[bone].children.end());
    }
    if (skin >= 0 && skin < int(model.skins.size())) {
        skeleton->joints_ = model.skins[skin].joints;
        skeleton->inverseBind_ = model.skins[skin].inverseBind;
    }
    skeleton->rootBone_ = !skeleton->joints_.empty() ? skeleton->joints_[0]
                          : !model.roots.empty()     ? model.roots[0]
                                                     : (count > 0 ? 0 : -1);
    return skeleton;
}

std::shared_ptr<const Skeleton> Skeleton::Load(std::string_view name) {
    return Resources::Cached<const Skeleton>(name, "skeleton", [&](const std::filesystem::path&) {
        auto model = Resources::Load<ModelData>(name);
        return model ? FromModel(*model) : nullptr;
    });
}

int Skeleton::Find(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return int(i);
        }
    }
    return -1;
}

std::vector<Transform*> Skeleton::FindBones(Transform& root) const {
    std::vector<Transform*> found(names_.size(), nullptr);
    CollectBones(root, *this, found);
    return found;
}

void Skeleton::CreateBoneObjects(Transform& root) const {
    std::vector<Transform*> bones = FindBones(root);
    // Parents first: a bone is made once its parent exists, so repeat until nothing is left to make.
    for (bool made = true; made;) {
        made = false;
        for (int i = 0; i < BoneCount(); ++i) {
            int parent = parents_[i];
            // With parents {-1, 2, 0}, the first pass makes bones 0 and 2, the second makes 1, and
            // a third makes nothing and ends the loop.
            if (bones[i] != nullptr || (parent >= 0 && bones[parent] == nullptr)) {
                continue;
            }
            Transform& at = parent >= 0 ? *bones[parent] : root;
            bones[i] = &GameObject::Create(names_[i], at).transform();
            bones[i]->SetLocalPositionAndRotation(rest_.bones[i].translation, rest_.bones[i].rotation);
            bones[i]->SetLocalScale(rest_.bones[i].scale);
            made = true;
        }
    }
}

} // namespace engine
