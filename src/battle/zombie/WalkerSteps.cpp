/*
 * Holds the agent and animator handling that the movers share, with no state beyond what the
 * caller passes in. A walk is entered with Continue, steered with HeadFor, animated with BlendWalk
 * and left with Pause or Park.
 */
#include "battle/zombie/WalkerSteps.h"

#include "battle/zombie/Zombie.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Grimhollow::WalkerSteps {

void StaggerWalkCycle(Zombie& zombie, float& counter) {
    if (zombie.anim) {
        zombie.anim->SetFloat(OffsetKeyHash, counter);
    }
    counter += AnimOffsetStep;
}

glm::vec3 HeadFor(Zombie& zombie, const engine::Transform& target, engine::NavMeshPath& path) {
    glm::vec3 stopPoint = target.Position();
    auto& agent = *zombie.navAgent;
    agent.SetStopped(false);
    engine::NavMesh::Get().CalculatePath(zombie.transform().Position(), stopPoint, path);
    if (path.status == engine::NavMeshPathStatus::Complete) {
        agent.SetDestination(stopPoint);
        return stopPoint;
    }
    // The spot is drawn anew at each call, 2 to 3 metres along the target's forward axis and up to
    // 5 metres to either side.
    auto& random = engine::Random::Shared();
    float ahead = random.Range(2.0f, 3.0f);
    float aside = random.Range(-5.0f, 5.0f);
    agent.SetDestination(stopPoint + target.Forward() * ahead + target.Right() * aside);
    return stopPoint;
}

void BlendWalk(Zombie& zombie, float& lastSpeed) {
    // Each call closes a tenth of the gap: from 0 towards a wish of 2 the speed goes 0.2, then
    // 0.38.
    lastSpeed = glm::mix(lastSpeed, glm::length(zombie.navAgent->DesiredVelocity()), 0.1f);
    zombie.anim->SetFloat(MovingSpeedKeyHash, lastSpeed);
}

// Without `stop` the agent keeps its path and speed, and just the animation is told to stand.
void Pause(Zombie& zombie, bool stop) {
    if (stop) {
        zombie.navAgent->SetEnabled(false);
        zombie.navAgent->SetSpeed(0);
    }
    zombie.anim->SetFloat(MovingSpeedKeyHash, 0);
}

void Continue(Zombie& zombie, float speed) {
    zombie.navAgent->SetEnabled(true);
    zombie.navAgent->SetSpeed(speed);
    zombie.anim->SetFloat(MovingSpeedKeyHash, speed);
}

// Unlike Pause, this leaves the animator's speed as it was.
void Park(Zombie& zombie, float speed) {
    zombie.navAgent->SetEnabled(false);
    zombie.navAgent->SetSpeed(speed);
}

} // namespace Grimhollow::WalkerSteps
