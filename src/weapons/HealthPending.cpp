/*
 * Applies damage and refills to the hit points. Changes go through SetHealthPoint, so listeners
 * hear of each one, and TakeDamage then ends in either BeHit or Die.
 */
#include "weapons/Health.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

void Health::SetHealthPoint(int value) {
    healthPointValue = value;
    OnValueChanged.Emit();
}

void Health::TakeDamage(int damage, engine::Transform* attacker, int /*gunID*/) {
    // The dead take no damage, so further blows cannot raise OnDie again from here.
    if (healthPointValue < 1 || immortal || immuneTime > 0) {
        return;
    }
    lastAttacker = engine::Ref<engine::Transform>(attacker);
    SetHealthPoint(healthPointValue - damage);
    // Listeners hear two changes here: 5 points and 8 damage report -3, then 1.
    if (healthAlwaysAboveZero && healthPointValue < 1) {
        SetHealthPoint(1);
        BeHit();
    } else if (healthPointValue < 1) {
        Die();
    } else {
        BeHit();
    }
}

void Health::Die() {
    OnDie.Emit();
}

void Health::BeHit() {
    OnBehit.Emit();
}

void Health::Reset(Grimhollow::ResetMode /*mode*/) {
    Refill();
}

void Health::OnStart() {
    Refill();
}

void Health::OnUpdate() {
    if (immuneTime > 0) {
        immuneTime -= engine::Time::Delta();
    }
}
