/*
 * Runs one throw on a single timer: the reach ends after 1 second, and at 1.5 seconds she turns to
 * the gun and the task succeeds. In a hole the one trigger fired at the start covers the whole
 * throw, so the later animation steps are skipped.
 */
#include "battle/boss/tasks/FemaleBossAttack.h"

#include "battle/boss/BossFacing.h"
#include "battle/zombie/Zombie.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

void FemaleBossAttack::Fields(engine::TaskFields& fields) {
    BossTask::Fields(fields);
    fields.Field("isAttacking", isAttacking);
}

void FemaleBossAttack::OnStart() {
    timer = 0;
    if (!HasBoss()) {
        return;
    }
    if (Boss().isInHole) {
        Trigger("ThrowingBarrel");
    } else {
        BossFacing::TurnAway(Boss().transform());
        SetBool("Pick", true);
    }
    isAttacking = true;
}

engine::TaskStatus FemaleBossAttack::OnUpdate() {
    if (!HasBoss()) {
        return engine::TaskStatus::Failure;
    }
    timer += Delta();
    if (timer <= PickSeconds) {
        return engine::TaskStatus::Running;
    }
    // Reached again on each frame between 1 and 1.5 seconds, since nothing records that the pick
    // was already let go.
    if (!Boss().isInHole) {
        SetBool("Pick", false);
    }
    if (timer <= ThrowSeconds) {
        return engine::TaskStatus::Running;
    }
    BossFacing::FaceGun(Boss().transform(), false);
    if (!Boss().isInHole) {
        Trigger("Attack1Hand");
    }
    return engine::TaskStatus::Success;
}

} // namespace Grimhollow
