/*
 * Turns a shot into a lightning strike. ApplyGunSpec copies the chain's limits and damage from the
 * spec to the owner's LightningManager, and Fire runs the base shot, casts from the camera and
 * passes the strike point on.
 */
#include "weapons/lightning/ShootFromLightningManager.h"

#include "data/weapons/GunSpec.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/ArsenalGuns.h"
#include "weapons/lightning/LightningManager.h"

namespace Grimhollow {

namespace {
/// Every layer but the engine's ignore-raycast one.
constexpr std::uint32_t AimMask = ~(1u << 2);
} // namespace

// Null when the gun is missing or of another type, so both callers test it.
ThunderGun* ShootFromLightningManager::thunderGun() const {
    return dynamic_cast<ThunderGun*>(gun.Get());
}

void ShootFromLightningManager::ApplyGunSpec() {
    if (ThunderGun* owner = thunderGun(); owner && owner->lightning) {
        owner->lightning->spreadingLimit = gunSpec().spreading;
        owner->lightning->findRadius = gunSpec().aoe;
        owner->lightning->damage = gunSpec().damage;
    }
    AutomaticShootingMechanism::ApplyGunSpec();
}

void ShootFromLightningManager::Fire() {
    AutomaticShootingMechanism::Fire();
    ThunderGun* owner = thunderGun();
    if (owner == nullptr || !owner->lightning || !mainCamera) {
        return;
    }
    const engine::Transform& eye = mainCamera->transform();
    engine::RaycastHit hit;
    // A sphere forgives near misses: something up to 0.2 m off the view's axis still counts as
    // hit, and its contact point starts the chain.
    if (engine::Physics::SphereCast(eye.Position(), bulletSize, eye.Forward(), hit, shootingRange, AimMask)) {
        owner->lightning->SpawnWithPoints(hit.point, true);
    } else {
        owner->lightning->SpawnWithPoints(eye.Position() + eye.Forward() * MissDistance, false);
    }
}

} // namespace Grimhollow
