#pragma once

#include "battle/explosives/Explosive.h"
#include "engine/core/AnimationCurve.h"
#include "framework/pools/IPooledObject.h"

#include <vector>

namespace engine {
class MeshRenderer;
class Rigidbody;
} // namespace engine

namespace engine {
class ParticleSystem;
}

namespace Grimhollow {

/// One small rocket of a firework salvo: wobbles along its forward axis and bursts at its first
/// contact or when its short flight is over. The pool re-arms it on each spawn.
class Firework : public Explosive, public Tolvane::IPooledObject {
public:
    static constexpr float WobbleScale = 0.15f; ///< metres of wobble a step at the curve's value 1
    static constexpr glm::vec3 ParkedAt{5000, 5000, 5000};

    float speed = 40; ///< metres a second
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::MeshRenderer> rocketRenderer;
    std::vector<engine::Ref<engine::ParticleSystem>> trailParticle;
    engine::AnimationCurve pathRandomnessCurve;
    float maxLifeTime = 0.5f; ///< seconds of flight before it bursts by itself
    float timer = 0;
    bool hasSpawned = false;

    void Explode() override;
    void Reset(ResetMode mode) override;
    void OnObjectSpawn() override;
    void OnObjectDespawn() override;

protected:
    void OnFixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Grimhollow
