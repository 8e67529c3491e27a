/*
 * Fires a salvo for one bullet. Fire starts the cooldown and the clip, and LaunchFirework later
 * starts a routine that spawns the rockets one by one. isFiring_ spans that routine and holds back
 * the automatic reload until the salvo is over.
 */
#include "weapons/projectiles/ShootFireworkFromCamera.h"

#include "data/weapons/GunSpec.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/guns/Gun.h"
#include "weapons/projectiles/Firework.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Grimhollow {

void ShootFireworkFromCamera::CheckReload() {
    // The bullet is taken before the first rocket leaves, so after the last one the magazine reads
    // 0 in mid-salvo; isFiring_ keeps the reload from starting then.
    if (!isReloading_ && gun->LoadedBulletCount() <= 0 && gun->RemainingAmmo() > 0 && !isFiring_) {
        Reload();
    }
}

void ShootFireworkFromCamera::Fire() {
    coolDown = maxCoolDown;
    _isInCooldownTime = false;
    PlayShootAnim();
}

void ShootFireworkFromCamera::LaunchFirework() {
    isFiring_ = true;
    Run(ShootFirework());
}

engine::Routine ShootFireworkFromCamera::ShootFirework() {
    PlayShootSound();
    gun->DecreaseBullets();
    for (int i = 0; i < SalvoSize; ++i) {
        // Each rocket has its own pool name: index 0 takes "Firework_01" and index 4
        // "Firework_05".
        SpawnFirework("Firework_0" + std::to_string(i + 1), i);
        // The wait also follows the last rocket, so the firing state ends about 5 × 0.05 = 0.25 s
        // after the first.
        co_await engine::RealSeconds{SalvoSpacing};
    }
    requestFire = false;
    isFiring_ = false;
    OnFinishFiring.OnNext({});
}

void ShootFireworkFromCamera::SpawnFirework(const std::string& fireworkName, int fireworkIndex) {
    auto* pools = Tolvane::ObjectPooler::Instance();
    if (pools == nullptr) {
        return;
    }
    glm::vec3 from = firePos ? firePos->Position() : transform().Position();
    engine::GameObject* object = pools->SpawnFromPool(fireworkName, from, glm::quat(1, 0, 0, 0), false);
    // A pool that yields nothing costs only this rocket; the rest of the salvo goes on.
    if (object == nullptr) {
        return;
    }
    object->transform().LookAt(FireworkDestination(fireworkIndex));
    object->SetActive(true);
    if (auto* firework = object->GetComponent<Firework>()) {
        if (firework->explosiveCollider) {
            firework->explosiveCollider->SetEnabled(true);
        }
        firework->explosionRadius = BlastRadius;
        firework->damage = gunSpec().damage;
    }
}

glm::vec3 ShootFireworkFromCamera::FireworkDestination(int fireworkIndex) const {
    const engine::Transform& eye = *aimingCamera;
    glm::vec3 f = eye.Forward();
    // Five steps of 72 degrees close the circle. For an unturned view at the origin with f = (0,
    // 0, 1) and radius 2, index 0 gives v = (0, 2, 1) and the target (0, 2, 51); index 1 gives
    // about (1.90, 0.62, 51).
    float a = glm::radians(float(fireworkIndex) * 72.0f);
    glm::vec3 v{f.x + std::sin(a) * spreadRadius, f.y + std::cos(a) * spreadRadius, f.z};
    // The forward axis turned once more by the view: the ring sits a unit off the aimed line.
    return eye.Rotation() * v + AimDistance * f + eye.Position();
}

void ShootFireworkFromCamera::EnableModel() {
    if (fireworkModel) {
        fireworkModel->SetActive(true);
    }
}

void ShootFireworkFromCamera::DisableModel() {
    if (fireworkModel) {
        fireworkModel->SetActive(false);
    }
}

} // namespace Grimhollow
