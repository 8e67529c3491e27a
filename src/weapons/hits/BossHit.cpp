#include "weapons/hits/BossHit.h"

#include "battle/boss/BossObject.h"
#include "battle/boss/BossWeakness.h"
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

} // namespace Grimhollow
