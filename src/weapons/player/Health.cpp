/*
 * Takes blows, stores the points left and reports the outcome. The value is stored before the
 * outcome event, so OnValueChanged fires ahead of OnBehit or OnDie.
 */
#include "weapons/player/Health.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

void Health::OnStart() {
    SetHealthPoint(MaxHealthPoint());
}

void Health::OnUpdate() {
    if (immuneTime > 0) {
        immuneTime -= engine::Time::Delta();
    }
}

void Health::SetHealthPoint(int value) {
    healthPointValue = value;
    OnValueChanged.OnNext({});
}

void Health::TakeDamage(int damage, engine::Transform* attacker, int /*gunID*/) {
    // Points below 1 count as dead, so later blows cannot bring a second Die.
    if (healthPointValue < 1 || immortal || immuneTime > 0) {
        return;
    }
    lastAttacker = attacker;
    SetHealthPoint(healthPointValue - damage);
    if (healthAlwaysAboveZero && healthPointValue < 1) {
        // From 3 points a blow of 10 stores -7, then 1, so OnValueChanged fires twice.
        SetHealthPoint(1);
        BeHit();
    } else if (healthPointValue < 1) {
        Die();
    } else {
        BeHit();
    }
}

void Health::Die() {
    OnDie.OnNext({});
}

void Health::BeHit() {
    OnBehit.OnNext({});
}

void Health::Reset(ResetMode /*mode*/) {
    Refill();
}

void Health::Refill() {
    SetHealthPoint(MaxHealthPoint());
}

} // namespace Grimhollow
