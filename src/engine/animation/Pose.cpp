#include "engine/animation/Pose.h"

namespace engine {

BoneTransform Pose::Blend(const BoneTransform& a, const BoneTransform& b, float weight) {
    // Normalised lerp: cheaper than slerp, and for the small angles between two poses of one frame the
    // difference cannot be seen.
    glm::quat to = glm::dot(a.rotation, b.rotation) < 0 ? -b.rotation : b.rotation;
    return {glm::mix(a.translation, b.translation, weight),
            glm::normalize(a.rotation * (1 - weight) + to * weight), glm::mix(a.scale, b.scale, weight)};
}

void Pose::Blend(const Pose& a, const Pose& b, float weight, Pose& out) {
    out.bones.resize(a.bones.size());
    for (std::size_t i = 0; i < a.bones.size() && i < b.bones.size(); ++i) {
        out.bones[i] = Blend(a.bones[i], b.bones[i], weight);
    }
}

} // namespace engine
