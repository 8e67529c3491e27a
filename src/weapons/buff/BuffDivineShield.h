#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Grimhollow {

class BuffShieldIcon;
class ShootingMechanism;

/// Tuning of the shield.
struct BuffDivineShieldConfig {
    float effectTime = 5;   ///< game seconds the shield protects once armed
    int hitIgnoreCount = 3; ///< blows it counts, the arming one included
    float cooldown = 10;    ///< game seconds before it is ready again
};

/// The divine shield of the weapon it sits on: with that weapon in hand, the first blow the player
/// takes arms it; from the next frame the player takes no damage until the time or the counted blows
/// are used up; then it cools down and is ready again. Only the battle screen runs its clocks.
class BuffDivineShield : public engine::Component {
public:
    BuffDivineShieldConfig _config;
    engine::Ref<ShootingMechanism> _shootingMechanism;
    /// The HUD's mark of the shield, taken from the player's HUD at start.
    engine::Ref<BuffShieldIcon> _shieldIcon;
    engine::Ref<engine::AudioSource> sfxDivineShieldUp;
    engine::Ref<engine::AudioSource> sfxDivineShieldDown;
    float effectTime = 0;
    int hitIgnoreCount = 0;
    float cooldown = 0;
    bool _isTriggeredByAttack = false;

    bool CanEnableShield() const;
    void ResetToConfig();
    void Handle_OnBattleStart();
    void Handle_OnTakeDamage();
    void Handle_OnBattleExit();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShieldDown();
    void ShowProtection(bool protecting);
    void ShowHitsLeft();
    void Watch();

    bool inBattle_ = false;
    float lastEffectTime_ = 0;
    int lastHitIgnoreCount_ = 0;
    float lastCooldown_ = 0;
};

} // namespace Grimhollow
