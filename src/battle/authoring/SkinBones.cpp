/*
 * Computes skinning matrices from the live bone transforms whenever the renderer calls the
 * jointSource installed by Attach.
 */
#include "battle/authoring/SkinBones.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

void SkinBones::Attach(engine::SkinnedMeshRenderer& renderer) {
    // The callback holds a bare pointer to this component, which must outlive its use.
    renderer.jointSource = [this]() -> const std::vector<glm::mat4>& { return JointMatrices(); };
}

const std::vector<glm::mat4>& SkinBones::JointMatrices() {
    joints_.resize(bones.size(), glm::mat4(1));
    glm::mat4 toRenderer = transform().WorldToLocal();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Bones beyond the end of bindposes get an identity bind pose.
        glm::mat4 bind = i < bindposes.size() ? bindposes[i] : glm::mat4(1);
        joints_[i] = bones[i] ? toRenderer * bones[i]->LocalToWorld() * bind : glm::mat4(1);
    }
    return joints_;
}

} // namespace Grimhollow
