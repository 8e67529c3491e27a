/*
 * Walks the zombie towards its exit frame by frame while it is live, in its MOVE state and has an
 * enabled agent. OnUpdate plans through FindMovingPoint, sets the agent's speed, moves the zombie
 * and, close to the exit, calls Leave to despawn and count it. The spawner writes _destination and
 * BaseSpeed after a respawn, so both may change between walks. Clearing walking_ or zeroing
 * refreshTime makes the next walking frame plan anew.
 */
#include "battle/goldrush/ZombieEndlessMovement.h"

#include "battle/zombie/CharacterMovement.h"
#include "battle/zombie/Hungriness.h"
#include "battle/zombie/WalkerSteps.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

void ZombieEndlessMovement::OnCreated() {
    if (!_zombie) {
        _zombie = gameObject().GetComponent<Zombie>();
    }
    _zombie->OnRespawn.Connect([ref = engine::Ref<ZombieEndlessMovement>(this)] {
        if (ref) {
            ref->SetupMoveSpeed();
            ref->ReleaseTargetPoint();
        }
    });
}

void ZombieEndlessMovement::OnStart() {
    SetupMoveSpeed();
}

CharacterMovement* ZombieEndlessMovement::movement() const {
    return _zombie->movement.Get();
}

engine::NavMeshAgent* ZombieEndlessMovement::_agent() const {
    return _zombie->navAgent.Get();
}

engine::Animator* ZombieEndlessMovement::_anim() const {
    return _zombie->anim.Get();
}

// With no loader the scale stays 1. A BaseSpeed of 1.5 and a SpeedScale of 1.2 give 1.8; OnUpdate
// passes it to the agent, with the hunger bonus on top.
void ZombieEndlessMovement::RefreshSpeed() {
    float scale = 1;
    if (auto* loader = WaveConfigLoader::Instance()) {
        scale = loader->currentEndlessWaveConfig.SpeedScale;
    }
    speed = BaseSpeed * scale;
}

void ZombieEndlessMovement::SetupMoveSpeed() {
    RefreshSpeed();
    WalkerSteps::StaggerWalkCycle(*_zombie, currentAnimOffset);
}

float ZombieEndlessMovement::distanceToTarget() const {
    if (!targetPoint || !targetPoint->Value) {
        return NoTargetDistance;
    }
    return glm::distance(transform().Position(), targetPoint->Value->Position());
}

bool ZombieEndlessMovement::IsStopPointReach(float range) const {
    return range >= glm::distance(stopPoint, transform().Position());
}

void ZombieEndlessMovement::FindMovingPoint() {
    if (!_destination) {
        return;
    }
    // The target is rebuilt if it was released or the exit changed; the path is planned again
    // either way.
    if (!targetPoint || targetPoint->Value.Get() != _destination.Get()) {
        targetPoint = TargetPoint{_destination};
    }
    stopPoint = WalkerSteps::HeadFor(*_zombie, *_destination, path);
}

void ZombieEndlessMovement::UpdateMoveAnimBlending() {
    WalkerSteps::BlendWalk(*_zombie, LastSpeed);
}

void ZombieEndlessMovement::OnUpdate() {
    Zombie& zombie = *_zombie;
    bool walking = zombie.zombieState == Zombie::ZombieState::Live && zombie.CurrentState == Zombie::MOVE &&
                   zombie.navAgent && zombie.navAgent->IsActiveAndEnabled();
    if (!walking) {
        walking_ = false;
        return;
    }
    if (!walking_) {
        refreshTime = 0; // the agent was off: its old destination is gone
        walking_ = true;
    }
    DistanceToAttackPointManager =
        _destination ? glm::distance(transform().Position(), _destination->Position()) : NoTargetDistance;
    refreshTime -= engine::Time::Delta();
    if (refreshTime <= 0) {
        FindMovingPoint();
        // A random gap of 1 to 2 s keeps zombies that spawned together from planning their paths
        // on the same frames.
        refreshTime = engine::Random::Shared().Range(1.0f, 2.0f);
    }
    UpdateMoveAnimBlending();
    auto& agent = *zombie.navAgent;
    // A stopped agent skips the exit test too, so a zombie held here stays in the battle even
    // within ExitRange.
    if (agent.IsStopped()) {
        return;
    }
    agent.SetSpeed(speed + zombie.hungriness->ExtraMovingSpeed());
    zombie.movement->UpdateMove();
    if (DistanceToAttackPointManager <= ExitRange) {
        Leave();
    }
}

void ZombieEndlessMovement::Leave() {
    // An escape counts towards the wave's progress only: no death, no gold, no token, no quest.
    walking_ = false;
    ReleaseTargetPoint();
    _zombie->zombieHealth->Despawn();
    // Same key as Scoring's counter. The spawner ends a wave by its living zombies, not by this
    // number.
    zombieKilledInWave_.SetValue(zombieKilledInWave_.Value() + 1);
}

void ZombieEndlessMovement::PauseMoving(bool stop) {
    WalkerSteps::Pause(*_zombie, stop);
}

void ZombieEndlessMovement::ContinueMoving() {
    refreshTime = 0;
    WalkerSteps::Continue(*_zombie, speed);
}

// _destination is kept, so a later walking frame can rebuild the target from it.
void ZombieEndlessMovement::DisbandMoving() {
    ReleaseTargetPoint();
    WalkerSteps::Park(*_zombie, 0);
}

void ZombieEndlessMovement::Reset(ResetMode /*mode*/) {
    ReleaseTargetPoint();
    walking_ = false;
    WalkerSteps::Park(*_zombie, speed);
}

} // namespace Grimhollow
