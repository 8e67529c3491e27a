#pragma once

#include "battle/IResetable.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

/// Hit points shared by the player and every zombie: a maximum from a base and a percentage, the
/// current value, and the events that screens and the battle listen to.
class Health : public engine::Component, public IResetable {
public:
    int originalHealthPoint = 10;
    int healthPointPercent = 100;
    engine::Ref<engine::AudioSource> sfxDie;
    bool immortal = false;
    float immuneTime = 0; ///< seconds; no damage while above 0
    bool healthAlwaysAboveZero = false;
    engine::Signal<> OnValueChanged;
    engine::Signal<> OnBehit;
    engine::Signal<> OnDie;
    int healthPointValue = 0;
    engine::Ref<engine::Transform> lastAttacker;

    int MaxHealthPoint() const { return originalHealthPoint * healthPointPercent / 100; }
    int HealthPoint() const { return healthPointValue; }
    /// Stores the value as given and raises OnValueChanged.
    void SetHealthPoint(int value);
    bool IsAlive() const { return healthPointValue > 0; }
    bool IsFullHealth() const { return healthPointValue == MaxHealthPoint(); }
    float HealthPointScale() const { return float(healthPointValue) / float(MaxHealthPoint()); }
    void Refill() { SetHealthPoint(MaxHealthPoint()); }

    virtual void TakeDamage(int damage, engine::Transform* attacker, int gunID);
    virtual void Die();
    virtual void BeHit();
    void Reset(Grimhollow::ResetMode mode) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
};
