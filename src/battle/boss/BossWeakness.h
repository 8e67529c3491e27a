#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Grimhollow {

class Zombie;

/// The side of the male boss's near attack: which arm strikes.
enum class AttackSide { Right = 0, Left = 1 };

/// A weak spot the male boss shows while it winds up a blow in slow motion. Shot to nothing, it cancels
/// the blow; the boss's own health is not touched.
class BossWeakness : public engine::Component {
public:
    float percentHP = 0.01f; ///< the spot's health as a share of the boss's at its first showing
    engine::Ref<Zombie> zombie;
    float currentHP = 0;
    float maxHP = 0;
    AttackSide attackSide = AttackSide::Right;

    virtual void TakeDamage(float damage);

protected:
    void OnEnabled() override;

private:
    bool measured_ = false;
};

} // namespace Grimhollow
