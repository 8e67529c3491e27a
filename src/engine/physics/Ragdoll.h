#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine {

class Rigidbody;

/// Joins the Rigidbodies of a bone hierarchy into a rag doll. Each body below this object is jointed
/// to the nearest body above it, at its own bone's origin, with the pose at the moment of activation
/// as the joint's rest pose. While inactive every body is kinematic and follows its bone (the hit boxes
/// track the animation); activation makes them dynamic. Code that turns the bodies dynamic itself (an
/// explosion throwing a dead body) gets the joints too: they are made at the next physics step.
class Ragdoll final : public Component {
public:
    /// Degrees a bone may swing away from its rest direction. Wider looks looser; beyond 90 limbs fold.
    float swingLimit = 45;
    /// Degrees a bone may twist about its own length.
    float twistLimit = 20;
    /// Bones (by object name) that bend one way only, such as elbows and knees: a hinge about the bone's
    /// local X axis from `hingeMin` to `hingeMax` degrees.
    std::vector<std::string> hingeBones;
    float hingeMin = -5;
    float hingeMax = 120;

    void SetRagdollActive(bool active);
    bool IsRagdollActive() const { return active_; }
    /// An impulse in newton-seconds at a world point, given to the body nearest that point.
    void AddImpulseAt(glm::vec3 impulse, glm::vec3 point);
    /// The bodies below this object (this one's own included), found on first use.
    const std::vector<Ref<Rigidbody>>& Bodies();

private:
    void OnFixedUpdate() override;
    void OnDisabled() override;
    void Join();
    void Unjoin();

    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<int> joints_;
    bool found_ = false;
    bool active_ = false;
};

} // namespace engine
