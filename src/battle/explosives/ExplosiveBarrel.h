#pragma once

#include "battle/explosives/Explosive.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace Grimhollow {

/// A barrel standing in the scene: bursts when shot, burnt, caught in another blast or bumped, shows
/// its cracked model and shakes the camera. A wave reset makes it whole again.
class ExplosiveBarrel : public Explosive {
public:
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::GameObject> modelCracked;
    engine::Ref<engine::Animator> crackedAnim;
    /// Author's switches: set to blow the barrel up once, or to make it whole again, while it runs.
    bool testExplosion = false;
    bool reset = false;
    int explositionState = 0; ///< 1 after a test explosion, until the next reset
    float shakeAmount = 0.2f; ///< camera shake of the blast; larger reads as closer

    void Explode() override;
    void Reset(ResetMode mode) override;

protected:
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace Grimhollow
