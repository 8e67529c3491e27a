#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace Grimhollow {

/// The bones a skinned renderer on the same object is bent by, with their bind poses: each frame the
/// renderer draws joint i at bone i's pose times bind pose i, in the renderer's space. A bone slot may
/// be empty; its joint then stays where it was bound.
class SkinBones : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> bones;
    std::vector<glm::mat4> bindposes;

    /// Hands this object's skinned renderer its joints from now on.
    void Attach(engine::SkinnedMeshRenderer& renderer);
    const std::vector<glm::mat4>& JointMatrices();

private:
    std::vector<glm::mat4> joints_;
};

} // namespace Grimhollow
