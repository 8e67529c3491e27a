/*
 * Fills the time between attacks: a countdown runs in OnUpdate while the male stands or walks back
 * and forth between two points. OnStart picks the length of the rest and the first point, and Walk
 * swaps the points on arrival. A pending change of place or the male's anger cuts the rest short
 * through Skips, which is asked at the start and again on each update.
 */
#include "battle/boss/tasks/MovingArround.h"

#include "battle/boss/BossFacing.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Grimhollow {

namespace {

// Leaves position untouched when it returns false, for a missing spawner, an index out of range or
// an empty entry.
bool WalkPoint(int index, glm::vec3& position) {
    auto* spawner = SpawnZombies::Instance();
    if (spawner == nullptr || index < 0 || index >= int(spawner->posBossPathsMove.size()) ||
        !spawner->posBossPathsMove[std::size_t(index)]) {
        return false;
    }
    position = spawner->posBossPathsMove[std::size_t(index)]->Position();
    return true;
}

} // namespace

void MovingArround::Fields(engine::TaskFields& fields) {
    BossTask::Fields(fields);
    fields.Field("isAttackMelee", isAttackMelee);
    fields.Field("hasJumping", hasJumping);
    fields.Field("randomIdleOrMove", randomIdleOrMove);
    fields.Field("speed", speed);
    fields.Field("timeRest", timeRest);
}

bool MovingArround::Skips() const {
    auto* spawner = SpawnZombies::Instance();
    return Boss().canBossChangePosition || Boss().isMaleBossAngry ||
           (spawner != nullptr && spawner->isMaleBossScreamWhenAngry);
}

void MovingArround::OnStart() {
    // Cleared before the early return, so a skipped start cannot leave walking on from an earlier
    // rest.
    walking_ = false;
    if (!HasBoss() || Skips()) {
        return;
    }
    timer = timeRest;
    Zombie& boss = Boss();
    if (!boss.isInHole && !isAttackMelee.Get()) {
        glm::vec3 first, second;
        if (WalkPoint(0, first) && WalkPoint(1, second)) {
            glm::vec3 at = boss.transform().Position();
            // Starts towards the farther point, to get a full walk rather than an instant arrival:
            // 1 metre from the first and 4 from the second gives index 1.
            targetIndex_ = glm::distance(at, first) < glm::distance(at, second) ? 1 : 0;
            target_ = targetIndex_ == 1 ? second : first;
            walking_ = true;
        }
    }
    if (isAttackMelee.Get()) {
        timer = MeleeRest;
        if (boss.cancelBossSkill > 1) {
            // Two blows in a row broken off: the male roars and rests longer before the next one.
            boss.cancelBossSkill = 0;
            timer = timeRest;
            Trigger("Scream");
        }
    }
}

void MovingArround::Walk() {
    Zombie& boss = Boss();
    glm::vec3 at = boss.transform().Position();
    glm::vec3 to = target_ - at;
    // Height is dropped, so the boss walks and turns in the ground plane and keeps its own y.
    to.y = 0;
    float distance = glm::length(to);
    // Arrival uses up this frame, and walking resumes on the next. The return also keeps the
    // division below away from a distance of 0.
    if (distance < ArriveDistance) {
        targetIndex_ = 1 - targetIndex_;
        WalkPoint(targetIndex_, target_);
        return;
    }
    glm::vec3 direction = to / distance;
    glm::quat facing = glm::quatLookAtLH(direction, glm::vec3(0, 1, 0));
    glm::quat now = boss.transform().Rotation();
    float angle = glm::degrees(glm::angle(glm::inverse(now) * facing));
    float step = TurnRate * Delta();
    // Turns by at most one step: at 0.02 seconds a frame the step is 7.2 degrees, so a target 72
    // degrees off gets a slerp factor of 0.1. The test against a tiny angle avoids dividing by 0
    // when already facing the target.
    boss.transform().SetRotation(angle <= step || angle < 1e-3f ? facing
                                                                : glm::slerp(now, facing, step / angle));
    // Capped at the remaining distance, so a long frame lands on the point instead of passing it.
    boss.transform().SetPosition(at + direction * std::fmin(speed * Delta(), distance));
}

engine::TaskStatus MovingArround::OnUpdate() {
    if (!HasBoss()) {
        return engine::TaskStatus::Failure;
    }
    Zombie& boss = Boss();
    if (Skips()) {
        // Anger ends here, at the first rest after the count has reached 3.
        if (boss.countAttackWhenBossAngry > 2 && boss.isMaleBossAngry) {
            boss.MaleBossUnAngry();
        }
        return engine::TaskStatus::Success;
    }
    timer -= Delta();
    if (!boss.isInHole && !isAttackMelee.Get()) {
        int move = randomIdleOrMove.Get();
        SetFloat("Move", float(move));
        if ((move == 1 || move == 2) && walking_) {
            Walk();
        }
    }
    // A leap just made ends the rest at once, whatever the timer says. The flag is used up here so
    // that it does not cut the following rest short too.
    if (hasJumping.Get() || timer <= 0) {
        hasJumping = false;
        SetFloat("Move", 0);
        return engine::TaskStatus::Success;
    }
    return engine::TaskStatus::Running;
}

} // namespace Grimhollow
