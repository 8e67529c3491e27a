#pragma once

#include "battle/wave/IResetable.h"
#include "engine/core/Ref.h"
#include "engine/reactive/StreamError.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Grimhollow {

/// Hit points shared by the player and the zombies: a maximum made of a base and a percentage, a short
/// immune time after a revive, and events for a change, a blow survived and death.
class Health : public engine::Component, public IResetable {
public:
    int originalHealthPoint = 10;
    int healthPointPercent = 100;
    engine::Ref<engine::AudioSource> sfxDie;
    bool immortal = false;
    float immuneTime = 0; ///< game seconds without damage
    /// A blow never takes the value below 1.
    bool healthAlwaysAboveZero = false;

    engine::Subject<engine::Unit> OnValueChanged;
    engine::Subject<engine::Unit> OnBehit;
    engine::Subject<engine::Unit> OnDie;

    int healthPointValue = 0;
    engine::Ref<engine::Transform> lastAttacker;

    int MaxHealthPoint() const { return originalHealthPoint * healthPointPercent / 100; }
    int HealthPoint() const { return healthPointValue; }
    /// Stored as given, unclamped.
    void SetHealthPoint(int value);
    bool IsAlive() const { return healthPointValue > 0; }
    bool IsFullHealth() const { return healthPointValue == MaxHealthPoint(); }
    float HealthPointScale() const { return float(healthPointValue) / float(MaxHealthPoint()); }

    /// `attacker` is the origin of the blow, or null; `gunID` -1 when no weapon reports itself.
    virtual void TakeDamage(int damage, engine::Transform* attacker, int gunID);
    virtual void Die();
    virtual void BeHit();
    void Reset(ResetMode mode) override;
    void Refill();

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Grimhollow
