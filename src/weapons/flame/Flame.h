#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Grimhollow {

/// The flamethrower's particle flame: what its particles touch catches fire, barrels burst and a
/// boss's objects and weak spots are hurt on every touch.
class Flame : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> effect;
    int damage = 0;
    float damageCastingInterval = 0.1f; ///< seconds between burn ticks of what it sets alight
    /// Thrown where the flame licks a zombie, at most once a burn tick, since its particles touch
    /// many times a second.
    engine::Ref<engine::ParticleSystem> bloodEffect;

    void Play();
    void Stop();

protected:
    void OnParticleCollision(engine::GameObject& other) override;

private:
    double nextBlood_ = 0; ///< game time before which no more blood is thrown
};

} // namespace Grimhollow
