/*
 * Plays one attack of the male, chosen in OnStart and kept in action, which OnUpdate reads to
 * decide how the attack goes on. A near blow only waits out the timer, a leap ends on the first
 * update, and a throw passes through a pick and a release. Choosing the leap also sets
 * isMeleeAttacking, so the next start finds the flag set and strikes the near blow unless
 * something has cleared it in between.
 */
#include "battle/boss/tasks/MaleBossAttack.h"

#include "battle/boss/BossFacing.h"
#include "battle/boss/BossZombieAttack.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

void MaleBossAttack::Fields(engine::TaskFields& fields) {
    BossTask::Fields(fields);
    fields.Field("isAttacking", isAttacking);
    fields.Field("hasJumping", hasJumping);
    fields.Field("isMeleeAttacking", isMeleeAttacking);
    fields.Field("postionJumpReturn", postionJumpReturn);
    fields.Field("action", action);
}

void MaleBossAttack::OnStart() {
    if (IsDead()) {
        return;
    }
    timer = 0;
    isAttacking = true;
    hasJumping = false;
    action.clear();
    Zombie& boss = Boss();
    if (isMeleeAttacking.Get()) {
        action = "AttackMelee";
        bool left = engine::Random::Shared().Range(0, 2) == 1;
        BossFacing::FaceGun(boss.transform(), true);
        Trigger(left ? "AttackNearLeft" : "AttackNearRight");
        return;
    }
    // In a hole no pattern step is taken, so action stays empty and the pattern does not advance
    // there.
    if (!boss.isInHole && boss.bossZombieAttack) {
        action = boss.bossZombieAttack->GetActionPattern();
        if (action == "Attack3") {
            BossFacing::FaceGun(boss.transform(), false);
        } else {
            BossFacing::TurnAway(boss.transform());
        }
    }
    if (action == "Attack3") {
        isMeleeAttacking = true;
    } else if (boss.isInHole) {
        Trigger("ThrowingBarrel");
    } else {
        SetBool("Pick", true);
    }
}

engine::TaskStatus MaleBossAttack::LeapAtPlayer() {
    Zombie& boss = Boss();
    // Stored before the jump trigger, while the boss still stands at the place it will later have
    // to return to.
    postionJumpReturn = boss.transform().Position();
    auto* player = Player::Instance();
    auto* spawner = SpawnZombies::Instance();
    if (player != nullptr && boss.bossZombieAttack) {
        bool two = spawner != nullptr && spawner->hasTwoBoss;
        const auto& pivot = two ? player->pivotTwoBossAppear : player->pivotBossAppear;
        // Without a pivot the earlier targetJumpTo stays in force, and the jump is triggered all
        // the same.
        if (pivot) {
            boss.bossZombieAttack->targetJumpTo = pivot->Position();
        }
    }
    Trigger("JumpToPlayer");
    hasJumping = true;
    return engine::TaskStatus::Success;
}

engine::TaskStatus MaleBossAttack::OnUpdate() {
    if (IsDead()) {
        return engine::TaskStatus::Failure;
    }
    timer += Delta();
    if (action == "Attack3") {
        return LeapAtPlayer();
    }
    Zombie& boss = Boss();
    // Read anew each frame, so anger can shorten an attack already under way. A calm throw comes
    // after 1 + 0.5 = 1.5 seconds, an angry one after 0.5 + 0.25 = 0.75; a boss that turns angry
    // at 0.8 seconds throws on that update.
    bool angry = boss.isMaleBossAngry;
    float pick = angry ? PickAngry : PickCalm;
    if (timer <= pick) {
        return engine::TaskStatus::Running;
    }
    if (!boss.isInHole && action != "AttackMelee") {
        SetBool("Pick", false);
    }
    if (timer <= pick + (angry ? ThrowAfterAngry : ThrowAfterCalm)) {
        return engine::TaskStatus::Running;
    }
    // These two fired their trigger in OnStart and needed only the wait.
    if (action == "AttackMelee" || boss.isInHole) {
        return engine::TaskStatus::Success;
    }
    BossFacing::FaceGun(boss.transform(), true);
    // An empty action, left when the boss has no bossZombieAttack, also takes the two-handed
    // throw.
    Trigger(action == "Attack1" ? "Attack1Hand" : "Attack2Hand");
    return engine::TaskStatus::Success;
}

} // namespace Grimhollow
