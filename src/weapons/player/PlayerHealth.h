#pragma once

#include "weapons/player/Health.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
class Camera;
}

namespace Grimhollow {

class Player;

/// The player's health: spared on the first two days, made invincible by the shield, and turning the
/// camera to the killer at death.
class PlayerHealth : public Health {
public:
    /// Seconds of real time the camera takes to turn to the killer.
    static constexpr float DeathTurnSeconds = 0.5f;

    engine::Ref<Player> player;
    engine::Ref<engine::Camera> mainCamera;
    bool _isInvincible = false;
    engine::Ref<engine::AudioSource> sfxHit, sfxHitByBarrel;
    /// A blow reached the player (also one the shield absorbed).
    engine::Subject<engine::Unit> OnTakeDamage;

    bool IsInvincible() const { return _isInvincible; }
    void TakeDamage(int damage, engine::Transform* attacker, int gunID) override;
    void Die() override;
    void PlayHitSound();
    void PlayHitSoundByBarrel();
    /// One first-aid kit: restores `healthRegainPercent` (0 to 1) of the maximum.
    void HealByFirstAid(float healthRegainPercent);

private:
    engine::Routine TurnCamera(glm::quat from, glm::quat to);
};

} // namespace Grimhollow
