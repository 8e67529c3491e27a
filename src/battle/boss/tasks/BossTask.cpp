/*
 * Wraps the shared boss reference so that tasks can ask about the boss and drive its animator
 * without repeating the checks. The animator helpers do nothing when the boss or its animator is
 * missing.
 */
#include "battle/boss/tasks/BossTask.h"

#include "battle/boss/AIBossController.h"
#include "battle/zombie/Zombie.h"
#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

void BossTask::Fields(engine::TaskFields& fields) {
    fields.Field("zombie", zombie);
}

bool BossTask::HasBoss() const {
    return static_cast<bool>(zombie.Get());
}

// Dereferences without a check: call it only after HasBoss is true or IsDead is false.
Zombie& BossTask::Boss() const {
    return *zombie.Get();
}

// A missing boss counts as dead, so one test covers both cases.
bool BossTask::IsDead() const {
    return !HasBoss() || Boss().zombieState == Zombie::ZombieState::Dead;
}

bool BossTask::IsMale() const {
    return HasBoss() && Boss().ZombieType() == Zombie::MaleBossType;
}

void BossTask::Trigger(std::string_view name) const {
    if (HasBoss() && Boss().anim) {
        Boss().anim->SetTrigger(name);
    }
}

void BossTask::SetFloat(std::string_view name, float value) const {
    if (HasBoss() && Boss().anim) {
        Boss().anim->SetFloat(name, value);
    }
}

void BossTask::SetBool(std::string_view name, bool value) const {
    if (HasBoss() && Boss().anim) {
        Boss().anim->SetBool(name, value);
    }
}

float BossTask::Delta() const {
    return engine::Time::Delta();
}

// Keeps its pace while the near blow slows the game: one real second adds 1 here, though game time
// moves only 0.3.
float BossTask::RealDelta() const {
    return engine::Time::UnscaledDelta();
}

} // namespace Grimhollow

namespace Grimhollow {

void BossTask::StopTreeOfDeadBoss() {
    if (!IsDead()) {
        return;
    }
    Tree().StopRoutines();
    if (HasBoss() && Boss().aiBossController) {
        AIBossController& controller = *Boss().aiBossController;
        // Deferred because the caller is itself a task of this tree, which should not be stopped
        // in the middle of its own tick.
        controller.Invoke([&controller] { controller.StopBehaviorTree(); }, 0);
    }
}

} // namespace Grimhollow
