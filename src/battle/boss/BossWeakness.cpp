/*
 * Counts the damage to a weak spot and, when its health is used up, interrupts the boss's attack,
 * ends the slow motion and hides the spot.
 */
#include "battle/boss/BossWeakness.h"

#include "battle/boss/BossZombieAttack.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/hud/HudMenu.h"

namespace Grimhollow {

void BossWeakness::OnEnabled() {
    // Fixed at the first showing: later showings of a wounded boss are no easier to break.
    if (!measured_ && zombie && zombie->zombieHealth) {
        // A share of 0.01 of a boss with 5000 health gives a spot of 50.
        maxHP = percentHP * float(zombie->zombieHealth->HealthPoint());
        measured_ = true;
    }
    currentHP = maxHP;
}

void BossWeakness::TakeDamage(float damage) {
    currentHP -= damage;
    if (currentHP > 0 || !zombie) {
        return;
    }
    zombie->cancelBossSkill += 1;
    if (zombie->anim) {
        zombie->anim->SetTrigger("Hit");
    }
    currentHP = maxHP;
    if (zombie->bossZombieAttack) {
        zombie->bossZombieAttack->StopSlowMotion();
    }
    if (auto* hud = HudMenu::Instance()) {
        hud->HideBossTargetGroup();
    }
    // Set here as well, so time runs at full speed even when the boss has no attack component.
    engine::Time::SetScale(1);
    gameObject().SetActive(false);
}

} // namespace Grimhollow
