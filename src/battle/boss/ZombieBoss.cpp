// The boss side of the zombie actor: what only the two bosses do when they live, die and rage.
#include "battle/boss/AIBossController.h"
#include "battle/boss/BossZombieAttack.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieSkin.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

namespace {
constexpr float AngryTint = 0.6f; ///< the skin's flush while the male rages
constexpr float AngryBuff = 2;    ///< the angry male's animation rate
} // namespace

// A boss without a controller counts as not in melee, so callers need no check of their own.
bool Zombie::isAttackingMelee() const {
    return aiBossController && aiBossController->GetBool("isAttackMelee");
}

// CheckBossBehaviour calls this once the angry scream has run its time. It needs `anim` to be set,
// while the attack component, the skin and the effect may each be missing.
void Zombie::MaleBossAngry() {
    isMaleBossAngry = true;
    if (bossZombieAttack) {
        bossZombieAttack->ResetData();
    }
    countAttackWhenBossAngry = 0;
    anim->SetFloat("AngryBuff", AngryBuff);
    if (zombieSkin) {
        zombieSkin->ChangeColorOfSkinWhenBossAngry(AngryTint);
    }
    if (bossZombieAttack && bossZombieAttack->effectMaleBossAngry) {
        bossZombieAttack->effectMaleBossAngry->Play();
    }
}

// Puts the animation rate back to 1 and the tint to 0. The attack count stays as it is, since the
// next rage zeroes it on entry.
void Zombie::MaleBossUnAngry() {
    isMaleBossAngry = false;
    anim->SetFloat("AngryBuff", 1);
    if (bossZombieAttack && bossZombieAttack->effectMaleBossAngry) {
        bossZombieAttack->effectMaleBossAngry->Stop();
    }
    if (zombieSkin) {
        zombieSkin->ChangeColorOfSkinWhenBossAngry(0);
    }
}

// The tree starts last, so its tasks already run under the life number that BeginLife set and with
// the rage cleared.
void Zombie::BossRespawned() {
    if (isMaleBossAngry) {
        MaleBossUnAngry();
    }
    if (bossZombieAttack) {
        bossZombieAttack->BeginLife();
    }
    if (aiBossController) {
        aiBossController->StartBehaviorTree();
    }
}

// The tree stops first. The rage flag outlives the death, and BossRespawned reads it to undo the
// tint and the animation rate.
void Zombie::BossDied() {
    if (aiBossController) {
        aiBossController->StopBehaviorTree();
    }
    if (bossZombieAttack) {
        if (bossZombieAttack->effectMaleBossAngry) {
            bossZombieAttack->effectMaleBossAngry->Stop();
        }
        bossZombieAttack->CancelSlowMotion();
    }
}

} // namespace Grimhollow
