/*
 * Takes the female off her point, by a timed way down the hole or a jump back and down, and then
 * has a new point chosen. Leave picks the way once and stores it in inHole_, which OnUpdate
 * follows until the move is over.
 */
#include "battle/boss/tasks/FemaleChangePosition.h"

#include "battle/boss/BossFacing.h"
#include "battle/zombie/Zombie.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

namespace {
constexpr float PointDepth = 2.5f; ///< metres a boss point lies below where the boss shows itself
}

void FemaleChangePosition::OnStart() {
    SetWakeUp(false);
    isScream = false;
    time = 0;
    if (!HasBoss()) {
        return;
    }
    startPos = Boss().transform().Position();
    Leave();
}

void FemaleChangePosition::Leave() {
    inHole_ = Boss().isInHole;
    if (inHole_) {
        // The same 2.5 metres that the entrance adds, so a point at height 0 is shown at 2.5 and
        // left back to 0.
        endPos = startPos - glm::vec3(0, PointDepth, 0);
        Trigger("DownHole");
        return;
    }
    BossFacing::TurnAway(Boss().transform());
    StartJump(Towards(-1) - glm::vec3(0, PointDepth, 0));
    Trigger("Jump");
}

engine::TaskStatus FemaleChangePosition::OnUpdate() {
    if (!HasBoss()) {
        return engine::TaskStatus::Failure;
    }
    time += Delta();
    if (inHole_) {
        if (time < SinkSeconds) {
            return engine::TaskStatus::Running;
        }
        SetNewPosition(false);
        return engine::TaskStatus::Success;
    }
    if (time < duration) {
        PlaceOnArc();
        return engine::TaskStatus::Running;
    }
    // The last step on the arc comes before the new point is set; the other way round, the arc
    // would pull her back to the place she left.
    PlaceOnArc();
    SetNewPosition(false);
    return engine::TaskStatus::Success;
}

} // namespace Grimhollow
