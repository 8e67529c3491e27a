#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
class NavMeshAgent;
} // namespace engine

namespace Grimhollow {

/// Steers the walk animation's own motion along the agent's path: the agent plans, the clip moves the
/// body, so feet never slide whatever the speed.
class CharacterMovement : public engine::Component {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    bool RootMotion = true;
    glm::vec3 Velocity{0};
    glm::vec3 deltaPosition{0};

    /// Hooks the movers call each walking frame and the zombie's warm-up; the work is in the move handler.
    void UpdateMove() {}
    void Assert() {}

protected:
    void OnCreated() override;

private:
    void OnAnimatorMove();
};

} // namespace Grimhollow
