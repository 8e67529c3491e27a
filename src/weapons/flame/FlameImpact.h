#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Grimhollow {

class ZombieHealth;

/// The burn state a zombie carries: touched by a flame or a burning area, it loses health at an
/// interval until its burn time runs out. A zombie put back in its pool stops burning.
class FlameImpact : public engine::Component {
public:
    float burningDuration = 3; ///< seconds a zombie burns after the last touch
    engine::Ref<ZombieHealth> health;
    int damage = 0;
    float damageCastingInterval = 1; ///< seconds between ticks
    float coolDown = 0;              ///< seconds of burn left
    float elapsedTime = 0;           ///< seconds since the last tick

    bool isBurning() const { return coolDown > 0; }
    /// `duration` 0 keeps this zombie's own burning time.
    void StartBurning(int damage, float interval, float duration);

    /// The burn state of the zombie `touched` belongs to, made on first touch; null for anything that
    /// is not a zombie.
    static FlameImpact* Of(engine::GameObject& touched);

protected:
    void OnUpdate() override;
    void OnDisabled() override;
};

} // namespace Grimhollow
