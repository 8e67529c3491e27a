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
    /// Degrees off the view beyond which a blow's scratch shows on that side instead of the centre.
    static constexpr float ScratchSideAngle = 30;

    engine::Ref<Player> player;
    engine::Ref<engine::Camera> mainCamera;
    /// The first-aid kit's values, from the first row of the item table.
    struct FirstAid {
        float healthRegainPercent = 0; ///< share of the maximum one kit restores
    } _firstAid;
    bool _isInvincible = false;
    engine::Ref<engine::AudioSource> sfxHit, sfxHitByBarrel;
    /// A blow reached the player (also one the shield absorbed).
    engine::Subject<engine::Unit> OnTakeDamage;

    bool IsInvincible() const { return _isInvincible; }
    void TakeDamage(int damage, engine::Transform* attacker, int gunID) override;
    void Die() override;
    void PlayHitSound();
    void PlayHitSoundByBarrel();
    /// A first-aid kit was used: it restores its share of the maximum.
    void Handle_OnConsumeFirstAid();
    void Reset(ResetMode mode) override;
    /// The side of the screen a blow from `toAttacker` scratches, for a view along `viewForward`: -1
    /// left, 0 centre, 1 right.
    static int ScratchSide(glm::vec3 viewForward, glm::vec3 toAttacker);

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    engine::Routine TurnCamera(glm::quat from, glm::quat to);
    void ShowScratchOnScreen(engine::Transform* attacker);

    std::uint64_t firstAidConnection_ = 0;
};

} // namespace Grimhollow
