/*
 * Keeps one zombie's burn: Of finds or creates the state, StartBurning sets its strength and
 * length, and OnUpdate counts it down and deals the ticks.
 */
#include "weapons/flame/FlameImpact.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

FlameImpact* FlameImpact::Of(engine::GameObject& touched) {
    // Looking for an existing state first keeps a zombie from getting a second one.
    if (auto* burn = touched.GetComponentInParent<FlameImpact>()) {
        return burn;
    }
    auto* zombie = touched.GetComponentInParent<Zombie>();
    if (zombie == nullptr) {
        return nullptr;
    }
    auto& burn = zombie->gameObject().AddComponent<FlameImpact>();
    burn.health = zombie->gameObject().GetComponent<ZombieHealth>();
    return &burn;
}

void FlameImpact::StartBurning(int burnDamage, float interval, float duration) {
    damage = burnDamage;
    damageCastingInterval = interval;
    // elapsedTime is left alone: touches arriving faster than the interval would otherwise hold it
    // near zero and no tick would land.
    coolDown = duration > 0 ? duration : burningDuration;
}

void FlameImpact::OnUpdate() {
    if (coolDown <= 0) {
        return;
    }
    coolDown -= engine::Time::Delta();
    if (coolDown <= 0) {
        return;
    }
    elapsedTime += engine::Time::Delta();
    if (elapsedTime > damageCastingInterval && health && health->IsAlive()) {
        // At most one tick per frame, and the excess is dropped: at interval 0.1 and frames of
        // 0.04 s, ticks come every 0.12 s.
        elapsedTime = 0;
        health->TakeDamage(damage, nullptr, -1);
    }
}

void FlameImpact::OnDisabled() {
    // Pooled: the next life starts unburnt.
    coolDown = 0;
    elapsedTime = 0;
}

} // namespace Grimhollow
