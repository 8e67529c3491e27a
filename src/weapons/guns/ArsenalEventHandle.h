#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Grimhollow {

class AutomaticShootingMechanism;
class LaunchFromCamera;
class ShootFireworkFromCamera;
class ShootFromSawLauncher;
class ShootFromShuriken;
class ThrowFromCamera;

/// Beside the arms' animator of the launchers and throwers: turns their clips' events into launches,
/// throws and hand changes. The melee events are HandEventHandle's.
class ArsenalEventHandle : public engine::Component {
public:
    /// Seconds of real time without a throw after which the shuriken combo starts over.
    static constexpr float ComboResetSeconds = 1;

    engine::Ref<AutomaticShootingMechanism> _bolterTheDual;
    engine::Ref<ShootFromShuriken> _shootFromShuriken;
    int _shurikenAtk_1_Count = 0;
    /// Launchers sharing these arms; the launch goes to the one in hand.
    std::vector<engine::Ref<LaunchFromCamera>> rocketLaunchers;
    engine::Ref<ShootFireworkFromCamera> fireworks;
    engine::Ref<ShootFromSawLauncher> sawLauncher;
    engine::Ref<ThrowFromCamera> thrower;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetShurikenHitCount(int value);
    void DualFireDone(int nextHand);

    double lastShurikenChange_ = 0;
};

} // namespace Grimhollow
