#pragma once
#include "Model.hpp"
#include <functional>
#include <glm/mat4x4.hpp>

namespace artgen {

/// Local transforms of every joint at one instant.
struct Pose {
    std::vector<glm::vec3> translation;
    std::vector<glm::quat> rotation;
};

/// Degrees about the parent's axes, applied yaw (Y) after pitch (X) after roll (Z).
glm::quat Euler(float pitch, float yaw, float roll);

class Rig {
public:
    std::vector<Joint> joints;

    int Add(const std::string& name, int parent, glm::vec3 offset);
    int Find(const std::string& name) const;
    glm::vec3 BindPosition(int joint) const;
    Pose BindPose() const;
    std::vector<glm::mat4> Globals(const Pose& pose) const;

    /// Bends the chain upper → mid → end so that end reaches `target` (model space), the middle joint
    /// towards `pole`; `endRotation` is the end joint's wanted model-space rotation. Unreachable targets
    /// straighten the chain towards them.
    void SolveTwoBone(Pose& pose, int upper, glm::vec3 target, glm::vec3 pole, glm::quat endRotation,
                      glm::vec3 restRef) const;

    /// Samples `pose(t)` at `fps` into one rotation track a joint and translation tracks for `moving`.
    Clip Sample(const std::string& name, float duration, const std::function<Pose(float)>& pose,
                const std::vector<int>& moving, float fps = 30.0f) const;
};

/// Eases 0 → 1 over [a, b] with zero slope at both ends.
float Smooth(float a, float b, float t);

} // namespace artgen
