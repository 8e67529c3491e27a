#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Grimhollow {

class Zombie;

/// The zombie's blows: starts an attack animation every `attackCoolDown` seconds while the zombie
/// attacks; the blow lands on the animation's CauseDamage event.
class ZombieAttack : public engine::Component {
public:
    float attackDamageMultiplier = 1;
    float attackCoolDown = 1.5f; ///< seconds between two attack animations; shorter than the clip cuts it
    engine::Ref<engine::AudioSource> sfxAttack;
    /// The blow landing on the player, on the clip's CauseDamage frame.
    engine::Ref<engine::AudioSource> sfxBlow;
    engine::Ref<Zombie> zombie;
    int AttackDamage = 0;
    float countDown = 0;

    void CauseDamage();
    void PlayAttackAnim();
    void LookAtTarget();

protected:
    void OnCreated() override;
    void OnUpdate() override;
};

} // namespace Grimhollow
