/*
 * Launches pooled rockets in two stages: Fire only starts the clip, and SpawnRocket later does the
 * work of the shot. Cooldown, sound, muzzle effect and bullet are therefore handled in
 * SpawnRocket, which aims the rocket at the point found by RocketDestination. The launcher's own
 * rocket model follows the same cooldown.
 */
#include "weapons/projectiles/LaunchFromCamera.h"

#include "data/weapons/GunSpec.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/ArsenalGuns.h"
#include "weapons/projectiles/Rocket.h"

#include <glm/gtc/quaternion.hpp>

namespace Grimhollow {

// Null when the held gun is no RocketLauncher, so callers test the result before using it.
RocketLauncher* LaunchFromCamera::launcher() const {
    return dynamic_cast<RocketLauncher*>(gun.Get());
}

void LaunchFromCamera::OnUpdate() {
    RocketLauncher* owner = launcher();
    if (!isReloading_ && owner && owner->rocketModel) {
        // With ShowModelBefore at 0.2, a cooldown of 0.5 hides the model and one of 0.2 or less
        // shows it. During a reload the model is left as it is.
        owner->rocketModel->SetActive(coolDown <= ShowModelBefore);
    }
    AutomaticShootingMechanism::OnUpdate();
}

void LaunchFromCamera::Fire() {
    PlayShootAnim();
}

void LaunchFromCamera::SpawnRocket() {
    RocketLauncher* owner = launcher();
    auto* pools = Tolvane::ObjectPooler::Instance();
    if (owner == nullptr || pools == nullptr || gun->LoadedBulletCount() <= 0) {
        return;
    }
    // The cooldown starts here rather than in Fire, so it runs from the rocket's departure.
    coolDown = maxCoolDown;
    _isInCooldownTime = false;
    PlayShootSound();
    PlayMuzzleEffect();
    glm::vec3 from = firePos ? firePos->Position() : transform().Position();
    glm::vec3 destination = RocketDestination();
    if (auto* rocket =
            pools->SpawnFromPool<Rocket>(owner->rocketPrefab, from, glm::quat(1, 0, 0, 0), false)) {
        rocket->transform().LookAt(destination);
        rocket->GunID = gunSpec().gunId;
        rocket->explosionRadius = gunSpec().aoe;
        rocket->damage = gunSpec().damage;
    }
    gun->DecreaseBullets();
}

glm::vec3 LaunchFromCamera::RocketDestination() {
    engine::Ray ray = accuracy->FireSingleShot(aimingCamera->transform());
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, Range, hitMask,
                                 engine::QueryTriggerInteraction::Ignore)) {
        return hit.point;
    }
    // When the ray meets nothing, the target is 200 m straight ahead of the camera.
    const engine::Transform& eye = aimingCamera->transform();
    return eye.Position() + eye.Forward() * Range;
}

void LaunchFromCamera::EnableRocketModel() {
    if (RocketLauncher* owner = launcher(); owner && owner->rocketModel) {
        owner->rocketModel->SetActive(true);
    }
}

} // namespace Grimhollow
