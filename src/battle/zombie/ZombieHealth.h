#pragma once

#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Health.h"

namespace Grimhollow {

class Zombie;

/// A zombie's hit points: hits by body part, the hit reaction, the death and the return to the pool.
class ZombieHealth : public Health {
public:
    static constexpr float DisappearSeconds = 5; ///< the death animation plays this long before the pool
    static constexpr float BehitSeconds = 0.5f;  ///< a hit stops the zombie this long
    static constexpr int HeadshotMultiplier = 2;

    float healthMultiplier = 1;
    engine::Ref<Zombie> zombie;
    /// Seconds until the dead body goes back to the pool; -1 before the first death, 0 once pooled.
    float CountDisappear = -1;
    /// Seconds left of the hit reaction; -10 after death.
    float countBehit = 0;
    /// The last weapon that reported itself with a hit in this life, -1 for none.
    int lastHitByGunID = -1;
    /// A bullet or blade going into a live body; heard at every hit on a hit box.
    engine::Ref<engine::AudioSource> sfxHit;

    /// A weapon's hit on a hit box: a head takes double and raises the headshot feedback.
    virtual void TakeDamageByBodyPart(const ShootingMechanism::Impact& impact, int damage, bool isNoDie,
                                      engine::Transform* att, int gunID);
    void TakeDamage(int damage, engine::Transform* att, int gunID) override;
    void Die() override;
    void BeHit() override;
    /// The wave reset sends the body back to the pool (it does not refill as the base does).
    void Reset(ResetMode mode) override;
    void Despawn();
    void StopBehit();
    void WaitForDespawn();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void ReportKillToQuests() const;
    void ShowBossDamage(int damage) const;
};

} // namespace Grimhollow
