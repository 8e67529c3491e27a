/*
 * Walks a zombie to a point claimed from the AttackPointManager. On each frame in MOVE, Walk plans
 * again when refreshTime runs out, blends the walk animation and moves the body, leaving the
 * shared steps to WalkerSteps. The claimed targetPoint is kept from one plan to the next;
 * DisbandMoving and Reset give it up. A zombie that cannot claim or has strayed goes back to a
 * spawn start.
 */
#include "battle/zombie/ZombieMovement.h"

#include "battle/zombie/AttackPointManager.h"
#include "battle/zombie/CharacterMovement.h"
#include "battle/zombie/Hungriness.h"
#include "battle/zombie/WalkerSteps.h"
#include "battle/zombie/Zombie.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

void ZombieMovement::OnCreated() {
    if (!zombie) {
        zombie = gameObject().GetComponent<Zombie>();
    }
    // The connection may outlive this component, so the Ref is tested on each respawn.
    zombie->OnRespawn.Connect([ref = engine::Ref<ZombieMovement>(this)] {
        if (ref) {
            ref->SetupMoveSpeed();
        }
    });
}

void ZombieMovement::OnStart() {
    SetupMoveSpeed();
}

void ZombieMovement::SetupMoveSpeed() {
    speed = BaseSpeed;
    // The offset is static: one value shared by all zombies of this class.
    WalkerSteps::StaggerWalkCycle(*zombie, currentAnimOffset);
}

float ZombieMovement::distanceToTarget() const {
    // The point can be claimed while its Value is empty. The 1000 returned then keeps
    // IsTargetReached false for ordinary ranges.
    if (!targetPoint || !targetPoint->Value) {
        return NoTargetDistance;
    }
    // Along the ground: the player's rig stands at eye height over its post, and a straight line to
    // the eye would count those 1.6 m too and bring an attacking zombie within half a metre of the face.
    glm::vec3 gap = targetPoint->Value->Position() - transform().Position();
    return glm::length(glm::vec2(gap.x, gap.z));
}

// Counts height too, unlike distanceToTarget.
bool ZombieMovement::IsStopPointReach(float range) const {
    return range >= glm::distance(stopPoint, transform().Position());
}

// Needs attackPointManager to be set; Walk checks it before calling.
void ZombieMovement::FindMovingPoint() {
    if (!targetPoint) {
        targetPoint = attackPointManager->ClaimAvailableTargetPoint();
    }
    stopPoint = WalkerSteps::HeadFor(*zombie, *targetPoint->Value, path);
}

void ZombieMovement::OnUpdate() {
    if (zombie->zombieState != Zombie::ZombieState::Live || zombie->CurrentState != Zombie::MOVE ||
        !zombie->navAgent || !zombie->navAgent->IsActiveAndEnabled()) {
        return;
    }
    if (!Walk()) {
        zombie->ReturnToSpawnStart();
    }
}

bool ZombieMovement::Walk() {
    auto* player = Player::Instance();
    if (!attackPointManager || !player || !attackPointManager->player) {
        return false; // no target can be claimed: try again from a spawn point
    }
    DistanceToAttackPointManager =
        glm::distance(transform().Position(), attackPointManager->transform().Position());
    refreshTime -= engine::Time::Delta();
    if (refreshTime <= 0) {
        FindMovingPoint();
        // The random 1 to 2 seconds spread the path planning of a crowd over different frames.
        refreshTime = engine::Random::Shared().Range(1.0f, 2.0f);
    }
    WalkerSteps::BlendWalk(*zombie, LastSpeed);
    auto& agent = *zombie->navAgent;
    if (glm::distance(transform().Position(), player->transform().Position()) > StrayDistance) {
        zombie->ReturnToSpawnStart();
        // True although it stopped walking: the zombie has just been sent back, and false would
        // make OnUpdate send it a second time.
        return true;
    }
    if (!agent.IsStopped()) {
        // Set again each frame, so a change in hungriness shows at once.
        agent.SetSpeed(BaseSpeed + zombie->hungriness->ExtraMovingSpeed());
        zombie->movement->UpdateMove();
    }
    return true;
}

void ZombieMovement::PauseMoving(bool stop) {
    WalkerSteps::Pause(*zombie, stop);
}

void ZombieMovement::ContinueMoving() {
    // Zero makes the next Walk plan afresh instead of following the path from before the pause.
    refreshTime = 0;
    WalkerSteps::Continue(*zombie, speed);
}

void ZombieMovement::DisbandMoving() {
    ReleaseTargetPoint();
    WalkerSteps::Park(*zombie, 0);
}

void ZombieMovement::Reset(ResetMode /*mode*/) {
    ReleaseTargetPoint();
    WalkerSteps::Park(*zombie, speed);
}

} // namespace Grimhollow
