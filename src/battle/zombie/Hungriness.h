#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Grimhollow {

class Health;

/// Hunger: grows while the zombie does not attack, speeds it up, and once at 1 starves it. It is not
/// reset by the pool, so a zombie comes back as hungry as it died.
class Hungriness : public engine::Component {
public:
    float speed = 0.02f;         ///< hunger a second; 0.1 makes a zombie 1 m/s faster after 10 s
    float damagePercent = 0.05f; ///< share of the maximum health lost a second once hungry
    engine::Ref<Health> Hp;
    float Value = 0;
    int milidamage = 0; ///< health loss not yet taken, in thousandths of a point

    float ExtraMovingSpeed() const { return Value * Value; }
    void Fill() { Value = 0; }

protected:
    void OnCreated() override;
    void OnUpdate() override;
};

} // namespace Grimhollow
