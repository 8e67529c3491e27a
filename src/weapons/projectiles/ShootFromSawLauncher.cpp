/*
 * Fires a blade and settles at the same moment what was aimed at. Fire casts the aiming ray
 * through KillOnHit, which leaves its finding in _impact, and then hands that to the blade in
 * Setup. The blade reads _impact.transform to know its first victim, so KillOnHit has to run
 * before Setup.
 */
#include "weapons/projectiles/ShootFromSawLauncher.h"

#include "battle/zombie/ZombieBodyPart.h"
#include "data/weapons/GunSpec.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/ArsenalGuns.h"
#include "weapons/guns/WeaponSound.h"
#include "weapons/hits/BossHit.h"
#include "weapons/hits/ZombieHit.h"
#include "weapons/projectiles/SawBehaviour.h"

#include <glm/gtc/quaternion.hpp>

namespace Grimhollow {

// Null when the held gun is no SawLauncher; the idle sound is then left alone.
SawLauncher* ShootFromSawLauncher::sawLauncher() const {
    return dynamic_cast<SawLauncher*>(gun.Get());
}

void ShootFromSawLauncher::Fire() {
    AutomaticShootingMechanism::Fire();
    if (SawLauncher* launcher = sawLauncher(); launcher && launcher->sfxIdle) {
        launcher->sfxIdle->Stop();
    }
    engine::Ray ray = accuracy->FireSingleShot(*_aimingCamera);
    auto* pools = Tolvane::ObjectPooler::Instance();
    glm::vec3 from = _sawFirePos ? _sawFirePos->Position() : transform().Position();
    SawBehaviour* saw = pools != nullptr ? pools->SpawnFromPool<SawBehaviour>(_sawPrefabName, from,
                                                                              glm::quat(1, 0, 0, 0), true)
                                         : nullptr;
    // Runs before the check for a blade, so a boss on the ray is hurt even when the pool yields
    // none.
    KillOnHit(ray);
    if (saw == nullptr) {
        return;
    }
    saw->SetFromWeapon(gunSpec().gunId);
    // Any point along the ray's direction from the muzzle turns the blade the right way; one step
    // is enough.
    saw->transform().LookAt(from + ray.direction);
    saw->Setup(gunSpec().damage, ray.direction, transform().Position(), _targetMask, _impact);
}

void ShootFromSawLauncher::KillOnHit(const engine::Ray& aimingRay) {
    // A shot at nothing carries no victim: its blade takes the zombie it meets.
    _impact = {};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(aimingRay.origin, aimingRay.direction, hit, Range, _targetMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return;
    }
    bool onZombie = AimImpact(_impact, hit);
    _impact.part = hit.gameObject().GetComponent<ZombieBodyPart>();
    if (!onZombie) {
        // Clearing the transform marks the shot as having no chosen zombie, so a ray that ends on
        // a wall leaves the blade to take whichever zombie it touches.
        _impact.transform = {};
    }
    HurtBossTargets(hit.gameObject(), gunSpec().damage);
}

// Starts the idle sound again after Fire has stopped it.
void ShootFromSawLauncher::OnMagintEvent() {
    if (SawLauncher* launcher = sawLauncher()) {
        PlayWeaponSound(launcher->sfxIdle.Get());
    }
}

} // namespace Grimhollow
