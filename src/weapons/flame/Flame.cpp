/*
 * Starts and stops the flame effect and turns particle touches into harm. The burn, barrel and
 * boss checks run one after another for each touched object, none excluding the others; burn
 * damage is dealt later by FlameImpact, not here.
 */
#include "weapons/flame/Flame.h"

#include "battle/explosives/ExplosiveBarrel.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "weapons/flame/FlameImpact.h"
#include "weapons/hits/BossHit.h"
#include "weapons/hits/HitBurst.h"

namespace Grimhollow {

void Flame::Play() {
    if (effect) {
        effect->Play();
    }
}

void Flame::Stop() {
    if (effect) {
        effect->Stop();
    }
}

void Flame::OnParticleCollision(engine::GameObject& other) {
    if (FlameImpact* burn = FlameImpact::Of(other)) {
        // Every touch starts the burn over at full length, at this flame's rate.
        burn->StartBurning(damage, damageCastingInterval, 0);
        // The limit is shared by all zombies this flame touches: at interval 0.1, blood at 2.0 s
        // allows the next from 2.1 s.
        if (engine::Time::Now() >= nextBlood_) {
            nextBlood_ = engine::Time::Now() + damageCastingInterval;
            BurstAt(bloodEffect.Get(), other.transform().Position());
        }
    }
    if (auto* barrel = other.GetComponent<ExplosiveBarrel>(); barrel && !barrel->IsExploded()) {
        barrel->Explode();
    }
    HurtBossTargets(other, damage);
}

} // namespace Grimhollow
