/*
 * Chooses what the boss does between rounds, taking the hurt scream first, then the angry scream,
 * then the summons or a move. OnStart fires the scream's animation and OnUpdate holds the boss
 * until the time is up, testing the same conditions again each tick. The two bosses are linked
 * through a flag on the spawner: the female's hurt scream raises it, and the male's task answers
 * it with his rage.
 */
#include "battle/boss/tasks/CheckBossBehaviour.h"

#include "battle/boss/BossFacing.h"
#include "battle/boss/BossZombieAttack.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

void CheckBossBehaviour::Fields(engine::TaskFields& fields) {
    BossTask::Fields(fields);
    fields.Field("isAttackMelee", isAttackMelee);
    fields.Field("hasSummonWife", hasSummonWife);
}

// Reads the boss directly, so both callers rule out a dead or missing one first.
bool CheckBossBehaviour::HurtScreams() const {
    return Boss().isSummond && Boss().canBossChangePosition;
}

bool CheckBossBehaviour::AngryScreams() const {
    auto* spawner = SpawnZombies::Instance();
    return IsMale() && !Boss().isMaleBossAngry && !isAttackMelee.Get() && spawner != nullptr &&
           spawner->isMaleBossScreamWhenAngry;
}

void CheckBossBehaviour::OnStart() {
    if (IsDead()) {
        return;
    }
    timer = 0;
    if (HurtScreams()) {
        if (auto* spawner = SpawnZombies::Instance()) {
            spawner->isMaleBossScreamWhenAngry = true;
        }
        Trigger("FemaleHurtAndScreamInHole");
    }
    if (AngryScreams()) {
        BossFacing::FaceGun(Boss().transform(), false);
        Trigger("Scream");
    }
}

engine::TaskStatus CheckBossBehaviour::OnUpdate() {
    if (IsDead()) {
        return engine::TaskStatus::Failure;
    }
    Zombie& boss = Boss();
    if (HurtScreams()) {
        timer += RealDelta();
        if (timer < ScreamSeconds) {
            return engine::TaskStatus::Running;
        }
        // Clearing the request makes HurtScreams false, so the next round does not scream again.
        // It also means the scream replaces the move.
        boss.canBossChangePosition = false;
        boss.timerBossChangePosition = 0;
        return engine::TaskStatus::Failure;
    }
    if (AngryScreams()) {
        timer += RealDelta();
        if (timer <= ScreamSeconds) {
            return engine::TaskStatus::Running;
        }
        // The spawner needs no check here, as AngryScreams is true only when there is one.
        SpawnZombies::Instance()->isMaleBossScreamWhenAngry = false;
        boss.MaleBossAngry();
        return engine::TaskStatus::Failure;
    }
    return Decide();
}

engine::TaskStatus CheckBossBehaviour::Decide() {
    Zombie& boss = Boss();
    auto* spawner = SpawnZombies::Instance();
    float summonBelow = boss.bossZombieAttack ? boss.bossZombieAttack->hPMaleBossSummon : 0.8f;
    // With the default share of 0.8, a male at 79 of 100 health calls the female and one at
    // exactly 80 does not yet.
    if (IsMale() && spawner != nullptr && spawner->hasTwoBoss && !boss.isMaleBossAngry &&
        !isAttackMelee.Get() && !hasSummonWife.Get() && boss.zombieHealth &&
        boss.zombieHealth->HealthPointScale() < summonBelow) {
        // Set before the call so that later rounds cannot summon her again.
        hasSummonWife = true;
        spawner->SummonFemaleBoss();
        boss.SetHPPercentForBoss();
        boss.zombieHealth->healthAlwaysAboveZero = false;
        return engine::TaskStatus::Success;
    }
    // A raging male stays where he is: the request is left standing and the tree goes on.
    if (boss.canBossChangePosition) {
        return boss.isMaleBossAngry ? engine::TaskStatus::Failure : engine::TaskStatus::Success;
    }
    return engine::TaskStatus::Failure;
}

} // namespace Grimhollow
