/*
 * Turns a held fire request into a lobbed can. While the request lasts, each update feeds the
 * swinging force to the arc preview. Throw then freezes the velocity and start point and sets
 * canThrow, and SpawnProjectile, run later by the throw clip, uses that up to launch a pooled can.
 * Throw has to come first, or SpawnProjectile does nothing.
 */
#include "weapons/projectiles/ThrowFromCamera.h"

#include "battle/explosives/GasCanBomb.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/guns/Gun.h"
#include "weapons/projectiles/TrajectoryController.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

// swing.x pushes along the camera's view and swing.y along this object's up: (10, 4) gives 10
// forward plus 4 up.
glm::vec3 ThrowFromCamera::VelocityOf(glm::vec2 swing) const {
    return aimingCamera->transform().Forward() * swing.x + transform().Up() * swing.y;
}

void ThrowFromCamera::ShowPreview(bool shown) {
    if (trajectory) {
        trajectory->gameObject().SetActive(shown);
    }
}

void ThrowFromCamera::CheckReload() {
    if (!isReloading_ && gun->LoadedBulletCount() <= 0 && gun->RemainingAmmo() > 0 && coolDown <= 0) {
        Reload();
    }
}

void ThrowFromCamera::RequestFiring() {
    ThrowingMechanism::RequestFiring();
    holdTimer = 0;
}

void ThrowFromCamera::UpdateFiring() {
    ThrowingMechanism::UpdateFiring();
    holdTimer += engine::Time::Delta();
    if (trajectory && !trajectory->gameObject().ActiveSelf() && holdTimer >= holdThreshold) {
        ShowPreview(true);
    }
    if (trajectory) {
        trajectory->force = VelocityOf(force);
    }
}

void ThrowFromCamera::CancelFiringRequest() {
    ThrowingMechanism::CancelFiringRequest();
    ShowPreview(false);
}

void ThrowFromCamera::Throw() {
    ThrowingMechanism::Throw();
    canThrow = true;
    // Captured at release, so turning the camera before the clip's event does not change the
    // throw.
    throwForce = VelocityOf(force);
    fixedThrowPos = throwPos ? throwPos->Position() : transform().Position();
}

void ThrowFromCamera::SpawnProjectile() {
    if (!canThrow) {
        return;
    }
    // Cleared first, so a repeated event cannot spend a second bullet on the same throw.
    canThrow = false;
    gun->DecreaseBullets();
    DisableModel();
    auto* pools = Tolvane::ObjectPooler::Instance();
    auto* can = pools != nullptr
                    ? pools->SpawnFromPool<GasCanBomb>(objectToThrow, fixedThrowPos,
                                                       aimingCamera->transform().Rotation(), true)
                    : nullptr;
    if (can == nullptr) {
        return;
    }
    can->damage = gunSpec().damage;
    if (can->rb) {
        // A reused body may still carry speed from its last flight, and AddForce would add to it.
        can->rb->SetVelocity({0, 0, 0});
        can->rb->AddForce(throwForce, engine::ForceMode::VelocityChange);
        // Normalizing a zero vector would give NaN.
        if (glm::length(throwForce) > 0) {
            can->rb->SetAngularVelocity(glm::normalize(throwForce) * Spin);
        }
    }
}

void ThrowFromCamera::EnableModel() {
    PlayIdleAnim();
    if (projectileModel) {
        projectileModel->SetActive(true);
    }
}

void ThrowFromCamera::DisableModel() {
    if (projectileModel) {
        projectileModel->SetActive(false);
    }
}

void ThrowFromCamera::Reset(ResetMode mode) {
    ShootingMechanism::Reset(mode);
    // Drops a throw that still waits for its clip event.
    canThrow = false;
    EnableModel();
}

} // namespace Grimhollow
