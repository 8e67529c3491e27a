#pragma once

#include "weapons/mechanism/ShootingMechanism.h"

#include <cstdint>

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

namespace Grimhollow {

/// Close-combat weapons: a swing is one ray straight ahead from the aiming camera, no longer than the
/// attack range, that hurts the hit box it meets. A swing spends one "bullet", so melee weapons share
/// the magazine and reload rules of guns. The hit lands at once, or on the swing clip's event.
class MeleeMechanism : public ShootingMechanism {
public:
    float coolDown = 0; ///< game seconds before the next swing
    engine::Ref<engine::ParticleSystem> meleeSlashEffect;
    float attackRange = 4; ///< metres
    engine::Ref<engine::Camera> aimingCamera;
    bool isNoDie = false;
    Impact impact;
    std::uint32_t hitMask = (1u << 0) | (1u << 10);
    engine::Ref<engine::ParticleSystem> bloodEffect;
    float shootSpeedScale = 1;
    /// The swing speed follows the attack rate and the clip's length (`_animationTime`, seconds).
    bool _allowScaleAnimTime = false;
    float _animationTime = 1;
    bool _allowMultipleHitAnim = false; ///< alternates two swings as a combo
    bool _allowFireByEvent = false;     ///< the hit waits for the swing clip's event

    bool AllowMultipleHitAnim() const { return _allowMultipleHitAnim; }
    bool AllowFireByEvent() const { return _allowFireByEvent; }

    void ApplyAnimationScales() override;
    void CancelFiringRequest() override;
    void Reload() override;
    void Reset(ResetMode mode) override;
    /// One immediate swing.
    virtual void Fire();
    /// The moment a swing started earlier meets its target.
    void FireByEvent();

protected:
    void OnUpdate() override;
    void UpdateFiring() override;

private:
    enum class Struck { Nothing, Scenery, Zombie };

    void StartSwing();
    /// The swing's ray; on a hit, the zombie's damage and the effects.
    Struck Strike();
};

} // namespace Grimhollow
