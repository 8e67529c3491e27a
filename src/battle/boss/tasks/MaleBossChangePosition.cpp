/*
 * Moves the male off his place in one of three ways, fixed in OnStart as way_ and carried out by
 * OnUpdate. The hole and the leap end by asking for a new point; the melee way goes back to the
 * stored position and asks for none. While a way is under way isMutantJumping is true, and it is
 * cleared on each success and again in OnEnd.
 */
#include "battle/boss/tasks/MaleBossChangePosition.h"

#include "battle/boss/BossFacing.h"
#include "battle/boss/BossZombieAttack.h"
#include "battle/zombie/Zombie.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

namespace {
constexpr float PointDepth = 2.5f; ///< metres a boss point lies below where the boss shows itself
}

void MaleBossChangePosition::Fields(engine::TaskFields& fields) {
    BossJumpTask::Fields(fields);
    fields.Field("isMeleeAttacking", isMeleeAttacking);
    fields.Field("hasSummonWife", hasSummonWife);
    fields.Field("postionJumpReturn", postionJumpReturn);
}

void MaleBossChangePosition::OnStart() {
    SetWakeUp(false);
    isScream = false;
    time = 0;
    if (!HasBoss()) {
        return;
    }
    startPos = Boss().transform().Position();
    if (Boss().isInHole) {
        way_ = Way::Hole;
        endPos = startPos - glm::vec3(0, PointDepth, 0);
        Trigger("DownHole");
        return;
    }
    BossFacing::TurnAway(Boss().transform());
    if (isMeleeAttacking.Get()) {
        way_ = Way::Melee;
        // Undoes the SetWakeUp(false) above: this way has no new entrance after it that would wake
        // the boss again.
        SetWakeUp(true);
        if (Boss().bossZombieAttack) {
            // Only the target is handed over here. Unlike the leap, this way never calls
            // PlaceOnArc, so OnUpdate just waits for the time to pass.
            Boss().bossZombieAttack->targetJumpTo = postionJumpReturn.Get();
        }
        Trigger("JumpToPlayer");
        return;
    }
    way_ = Way::Leap;
    StartJump(Towards(-1) - glm::vec3(0, PointDepth, 0));
    Trigger("Jump");
}

engine::TaskStatus MaleBossChangePosition::OnUpdate() {
    if (!HasBoss()) {
        return engine::TaskStatus::Failure;
    }
    time += Delta();
    switch (way_) {
    case Way::Hole:
        if (time < SinkSeconds) {
            isMutantJumping = true;
            return engine::TaskStatus::Running;
        }
        SetNewPosition(hasSummonWife.Get());
        isMutantJumping = false;
        return engine::TaskStatus::Success;
    case Way::Melee:
        if (time <= ReturnSeconds) {
            isMutantJumping = true;
            return engine::TaskStatus::Running;
        }
        BossFacing::FaceScene(Boss().transform());
        Boss().canBossChangePosition = false;
        // Ends melee mode once the boss is back; left set, the next change of place would take
        // this way again.
        isMeleeAttacking = false;
        isMutantJumping = false;
        return engine::TaskStatus::Success;
    case Way::Leap:
        if (time >= duration) {
            // The arc is finished before the new point is set, or it would overwrite the new
            // position with the old end point.
            PlaceOnArc();
            SetNewPosition(hasSummonWife.Get());
            isMutantJumping = false;
            return engine::TaskStatus::Success;
        }
        isMutantJumping = true;
        PlaceOnArc();
        return engine::TaskStatus::Running;
    }
    return engine::TaskStatus::Failure;
}

void MaleBossChangePosition::OnEnd() {
    // Needed for a task that ends before its way is done, when OnUpdate had no chance to clear the
    // flag.
    isMutantJumping = false;
    StopTreeOfDeadBoss();
}

} // namespace Grimhollow
