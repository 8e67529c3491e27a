/*
 * Keeps a blob shadow on the ground below a set of bones. Aim casts a ray every RayInterval and
 * stores the wanted pose in desforward and desposition; OnLateUpdate eases the transform towards
 * it on each frame. Where no ground is hit, the shadow is scaled to zero while its renderer stays
 * as it is. A change of scale or visibility snaps to the wanted pose, so the blob does not slide
 * in from an old place.
 */
#include "battle/zombie/ZombieShadow.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Grimhollow {

namespace {

/// Critically damped easing of `current` towards `target` over about `smoothTime` seconds.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt) {
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // The polynomial approximates e^x. With smoothTime 0.05 and dt 0.025, omega is 40, x is 1 and
    // decay is 1 / 2.715, about 0.37.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;
    // Never overshoot the target.
    if (glm::dot(target - current, result - target) > 0) {
        // A positive dot product means the result lies beyond the target as seen from current.
        // Landing on the target also brings the velocity to zero.
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

// Taken from the parent because the shadow's own axes are tilted to the ground.
glm::vec3 ParentDown(const engine::Transform& self) {
    const engine::Transform* parent = self.Parent();
    return parent ? -parent->Up() : glm::vec3(0, -1, 0);
}

} // namespace

void ZombieShadow::OnCreated() {
    // Hiding sets the scale to zero, so the size to restore is kept here.
    beginScale = transform().LocalScale();
    if (!MeshRendererRef) {
        MeshRendererRef = gameObject().GetComponent<engine::SpriteRenderer>();
    }
}

void ZombieShadow::Place(glm::vec3 forward, glm::vec3 position) {
    // Easing between opposite directions can pass through zero, which has no rotation; the old
    // pose is kept, position included.
    if (glm::length(forward) < 1e-6f) {
        return;
    }
    glm::vec3 f = glm::normalize(forward);
    // On flat ground forward is (0, -1, 0), parallel to the usual up vector, so z serves as up
    // instead.
    glm::vec3 up = std::fabs(f.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    transform().SetPositionAndRotation(position, glm::quatLookAtLH(f, up));
}

void ZombieShadow::Snap() {
    currentVelocityforward = glm::vec3(0);
    currentVelocityposition = glm::vec3(0);
    Place(desforward, desposition);
}

void ZombieShadow::SetLocalScale(glm::vec3 v) {
    // Aim calls this after every ray; without the early return each one would snap and undo the
    // easing.
    if (transform().LocalScale() == v) {
        return;
    }
    transform().SetLocalScale(v);
    desforward = ParentDown(transform());
    Snap();
}

void ZombieShadow::EnableShadow(bool v) {
    if (!MeshRendererRef || MeshRendererRef->IsEnabled() == v) {
        return;
    }
    MeshRendererRef->SetEnabled(v);
    glm::vec3 mean = transform().Position();
    AimWithoutGround(mean);
    Snap();
    // Follows the pose guessed from the parent with a normal update, which casts a ray only if the
    // interval is up.
    OnLateUpdate();
}

void ZombieShadow::AimWithoutGround(glm::vec3 mean) {
    const engine::Transform* parent = transform().Parent();
    glm::vec3 base = parent ? parent->Position() : glm::vec3(0);
    float upY = parent ? parent->Up().y : 1;
    desforward = ParentDown(transform());
    desposition = {mean.x, base.y + upY * 0.01f, mean.z};
}

void ZombieShadow::Aim() {
    glm::vec3 mean{0};
    int count = 0;
    for (auto& bone : Transforms) {
        if (bone) {
            mean += bone->Position();
            ++count;
        }
    }
    mean = count > 0 ? mean / float(count) : transform().Position();
    ray = {mean, ParentDown(transform())};
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, RayLength, raycastLayer)) {
        // Forward points into the ground, so the quad lies along the slope; the 0.01 lift below
        // keeps it from flickering against the road.
        desforward = -hit.normal;
        desposition = hit.point + glm::vec3(0, 0.01f, 0);
        SetLocalScale(beginScale);
        IsShow = true;
    } else {
        AimWithoutGround(mean);
        SetLocalScale(glm::vec3(0));
        IsShow = false;
    }
}

void ZombieShadow::OnLateUpdate() {
    float dt = engine::Time::Delta();
    interval -= dt;
    if (interval <= 0) {
        interval = RayInterval;
        Aim();
    }
    if (dt <= 0) {
        // SmoothDamp divides by dt, which is zero while time stands still.
        return;
    }
    glm::vec3 forward = SmoothDamp(transform().Forward(), desforward, currentVelocityforward, SmoothTime, dt);
    glm::vec3 position =
        SmoothDamp(transform().Position(), desposition, currentVelocityposition, SmoothTime, dt);
    Place(forward, position);
}

} // namespace Grimhollow
