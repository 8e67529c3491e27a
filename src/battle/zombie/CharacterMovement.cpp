#include "battle/zombie/CharacterMovement.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

void CharacterMovement::OnCreated() {
    if (!agent) {
        agent = gameObject().GetComponent<engine::NavMeshAgent>();
    }
    if (!anim) {
        anim = gameObject().GetComponent<engine::Animator>();
    }
    if (agent) {
        agent->updatePosition = false;
    }
    if (anim) {
        anim->SetMoveHandler(*this, [this] { OnAnimatorMove(); });
    }
}

void CharacterMovement::OnAnimatorMove() {
    // Anything but walking on a live path discards the clip's motion, so that a standing, attacking
    // or flinching zombie does not drift.
    if (!RootMotion || !agent || !agent->IsActiveAndEnabled() || agent->IsStopped()) {
        return;
    }
    glm::vec3 position = transform().Position();
    glm::vec3 towards = agent->NextPosition() - position;
    towards.y = 0;
    float step = glm::length(anim->DeltaPosition());
    if (glm::length(towards) > 1e-4f) {
        position += glm::normalize(towards) * step;
    }
    position.y = agent->NextPosition().y;
    transform().SetPosition(position);
    agent->SetNextPosition(position);
}

} // namespace Grimhollow
