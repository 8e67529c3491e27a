#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

/// A bone's pose relative to its parent bone.
struct BoneTransform {
    glm::vec3 translation{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

/// One local transform a bone of a Skeleton, indexed like the skeleton's bones.
class Pose {
public:
    std::vector<BoneTransform> bones;

    /// out = a·(1 − weight) + b·weight, bone by bone; rotations take the shorter way round. `out` may be
    /// `a` or `b`. The three poses must have the same size.
    static void Blend(const Pose& a, const Pose& b, float weight, Pose& out);
    static BoneTransform Blend(const BoneTransform& a, const BoneTransform& b, float weight);
};

} // namespace engine
