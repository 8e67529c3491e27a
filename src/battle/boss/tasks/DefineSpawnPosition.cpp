/*
 * Brings a boss up from its point to where it shows itself, by a timed climb out of a hole or by a
 * jump along an arc. OnStart records the way in inHole_ and OnUpdate keeps to it, so a change of
 * the boss's own flag midway has no effect. Both ways wake the boss and end in Scream, which sets
 * the timer for its next change of place.
 */
#include "battle/boss/tasks/DefineSpawnPosition.h"

#include "battle/boss/BossFacing.h"
#include "battle/zombie/Zombie.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

namespace {
constexpr float PointDepth = 2.5f; ///< metres a boss point lies below where the boss shows itself
constexpr float ScreamDelay = 10;  ///< seconds a scream takes off the wait for the next change of place
} // namespace

void DefineSpawnPosition::OnStart() {
    time = 0;
    if (!HasBoss()) {
        return;
    }
    BossFacing::FacePlayer(Boss().transform());
    startPos = Boss().transform().Position();
    inHole_ = Boss().isInHole;
    if (inHole_) {
        endPos = startPos + glm::vec3(0, PointDepth, 0);
        SetFloat("Type", 1);
        SetFloat("Move", 0);
        Trigger("UpHole");
        return;
    }
    StartJump(Towards(1) + glm::vec3(0, PointDepth, 0));
    Trigger("Jump");
    SetFloat("Type", 0);
    SetFloat("Move", 0);
}

void DefineSpawnPosition::Scream(std::string_view trigger) {
    // Cleared first, so an entrance without a scream leaves the timer at 0 and one with a scream
    // at 10.
    Boss().timerBossChangePosition = 0;
    if (isScream.Get()) {
        Boss().timerBossChangePosition = ScreamDelay;
        Trigger(trigger);
    }
    Boss().canBossChangePosition = false;
}

engine::TaskStatus DefineSpawnPosition::OnUpdate() {
    // Must stay ahead of inHole_: without a boss, OnStart returns before setting it, and it would
    // still hold the value of an earlier run.
    if (!HasBoss()) {
        return engine::TaskStatus::Failure;
    }
    time += Delta();
    if (inHole_) {
        if (time < RiseSeconds) {
            return engine::TaskStatus::Running;
        }
        Scream("ScreamInHole");
        SetWakeUp(true);
        return engine::TaskStatus::Success;
    }
    if (time >= duration) {
        SetWakeUp(true);
        Scream("Scream");
        isMutantJumping = false;
        PlaceOnArc();
        return engine::TaskStatus::Success;
    }
    isMutantJumping = true;
    PlaceOnArc();
    return engine::TaskStatus::Running;
}

void DefineSpawnPosition::OnEnd() {
    isMutantJumping = false;
    StopTreeOfDeadBoss();
}

} // namespace Grimhollow
