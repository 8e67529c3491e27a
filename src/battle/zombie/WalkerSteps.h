#pragma once

#include "battle/zombie/Zombie.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Grimhollow {

/// The agent and animator steps that both zombie movers take alike, whatever they walk to.
namespace WalkerSteps {

inline constexpr int MovingSpeedKeyHash = engine::Animator::StringToHash("MovingSpeed");

/// Leaving the walk: with `stop` the agent is switched off and halted; the walk animation stands still.
inline void Pause(Zombie& zombie, bool stop) {
    if (stop) {
        zombie.navAgent->SetEnabled(false);
        zombie.navAgent->SetSpeed(0);
    }
    zombie.anim->SetFloat(MovingSpeedKeyHash, 0);
}

/// Entering the walk at `speed`.
inline void Continue(Zombie& zombie, float speed) {
    zombie.navAgent->SetEnabled(true);
    zombie.navAgent->SetSpeed(speed);
    zombie.anim->SetFloat(MovingSpeedKeyHash, speed);
}

/// The agent switched off, left at `speed` for the next walk.
inline void Park(Zombie& zombie, float speed) {
    zombie.navAgent->SetEnabled(false);
    zombie.navAgent->SetSpeed(speed);
}

} // namespace WalkerSteps

} // namespace Grimhollow
