/*
 * Polls two flags each frame and switches the Animator and NavMeshAgent beside each ZombieMovement
 * it finds on or off. The counters act as latches, so setting a flag again later has no effect.
 */
#include "battle/authoring/PauseZombieAnim.h"

#include "battle/zombie/ZombieMovement.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Grimhollow {

void PauseZombieAnim::OnUpdate() {
    if (resume && countSume == 0) {
        countSume = 1;
        SetAll(true);
    }
    // Checked after resume: if both flags are first seen in one frame, the zombies end up frozen.
    if (stopAllNow && count == 0) {
        count = 1;
        SetAll(false);
    }
}

void PauseZombieAnim::SetAll(bool running) {
    for (auto& movement : engine::World::Get().FindObjectsOfType<ZombieMovement>(true)) {
        engine::GameObject& zombie = movement->gameObject();
        if (auto* animator = zombie.GetComponent<engine::Animator>()) {
            animator->SetEnabled(running);
        }
        if (auto* agent = zombie.GetComponent<engine::NavMeshAgent>()) {
            agent->SetEnabled(running);
        }
    }
}

} // namespace Grimhollow
