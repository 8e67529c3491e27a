/*
 * Flies a pooled rocket by fixed steps until a contact or the end of its time bursts it.
 * OnObjectSpawn re-arms it and sets hasSpawned, the flight step runs only while that is set and no
 * burst has happened, and OnObjectDespawn clears it and parks the object out of the way.
 */
#include "weapons/projectiles/Firework.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "weapons/projectiles/InsideUnitSphere.h"

#include <algorithm>

namespace Grimhollow {

void Firework::OnFixedUpdate() {
    if (!hasSpawned || IsExploded()) {
        return;
    }
    // At a curve value of 1 this gives 0.15; the clamp also turns negative curve values into no
    // wobble.
    float wobble = std::clamp(pathRandomnessCurve.Evaluate(timer) * WobbleScale, 0.0f, 1.0f);
    // The forward part covers 0.8 m in a step of 0.02 s at speed 40; the wobble is per step and
    // does not scale with the step's length.
    glm::vec3 step = InsideUnitSphere(engine::Random::Shared()) * wobble +
                     transform().Forward() * speed * engine::Time::FixedDelta();
    if (rigid) {
        // From the transform, where the pool put it; the body still stands where it last burst.
        rigid->MovePosition(transform().Position() + step);
    } else {
        transform().Translate(step);
    }
    if (timer < maxLifeTime) {
        timer += engine::Time::FixedDelta();
        if (timer >= maxLifeTime) {
            Explode();
            timer = 0;
        }
    }
}

void Firework::OnTriggerEnter(engine::Collider& /*other*/) {
    // Further contacts after the burst are ignored.
    if (!IsExploded()) {
        Explode();
    }
}

void Firework::Explode() {
    Explosive::Explode();
    ExplodeBarrels();
    if (rocketRenderer) {
        rocketRenderer->SetEnabled(false);
    }
}

void Firework::Reset(ResetMode mode) {
    Explosive::Reset(mode);
    hasSpawned = false;
    if (rocketRenderer) {
        rocketRenderer->SetEnabled(false);
    }
    if (explosiveCollider) {
        explosiveCollider->SetEnabled(false);
    }
    for (auto& trail : trailParticle) {
        if (trail) {
            trail->Stop();
        }
    }
}

void Firework::OnObjectSpawn() {
    Reset(ResetMode::RETRY);
    // Must follow Reset, which clears the flag; otherwise the flight step would return at once and
    // the rocket would hang still.
    hasSpawned = true;
    for (auto& trail : trailParticle) {
        if (trail) {
            trail->Stop();
            trail->Play();
        }
    }
    timer = 0;
    if (rocketRenderer) {
        rocketRenderer->SetEnabled(true);
    }
}

void Firework::OnObjectDespawn() {
    transform().SetPosition(ParkedAt);
    timer = 0;
    hasSpawned = false;
    if (effect) {
        effect->Stop();
    }
    if (audioSource) {
        audioSource->Stop();
    }
    if (rocketRenderer) {
        rocketRenderer->SetEnabled(false);
    }
    if (explosiveCollider) {
        explosiveCollider->SetEnabled(false);
    }
    gameObject().SetActive(false);
}

} // namespace Grimhollow
