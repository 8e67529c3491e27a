/*
 * Passes one hit on to what the struck object carries: a barrel goes off, and a boss part or weak
 * spot takes the damage.
 */
#include "weapons/hits/BossHit.h"

#include "battle/boss/BossObject.h"
#include "battle/boss/BossWeakness.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void HurtBossTargets(engine::GameObject& target, int damage) {
    if (auto* object = target.GetComponent<BossObject>()) {
        object->TakeDamage(damage);
    }
    if (auto* weakness = target.GetComponent<BossWeakness>()) {
        weakness->TakeDamage(damage);
    }
}

void StrikeObjects(const ShootingMechanism::Impact& impact, int damage) {
    // The barrel is looked up through the impact's transform, the boss parts through the hit
    // itself. The damage does not matter to a barrel: one hit sets it off, once.
    if (auto* barrel = impact.transform->gameObject().GetComponent<ExplosiveBarrel>();
        barrel && !barrel->IsExploded()) {
        barrel->Explode();
    }
    HurtBossTargets(impact.hit.gameObject(), damage);
}

} // namespace Grimhollow
