#include "weapons/hits/ShootFromCamera.h"

#include "battle/environment/ShootConstructionBreak.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/weapons/GunSpec.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/hits/BossHit.h"
#include "weapons/hits/HitBurst.h"
#include "weapons/hits/ZombieHit.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

namespace {
/// A missed shot's tracer lives this long, in seconds.
constexpr float MissTrailLifetime = 0.5f;

void PlayAt(engine::ParticleSystem* effect, glm::vec3 point) {
    if (effect != nullptr) {
        effect->transform().SetPosition(point);
        effect->Play();
    }
}
} // namespace

void ShootFromCamera::OnStart() {
    if (trailEffect && firePos) {
        trailEffect->transform().SetParent(firePos.Get(), false);
        trailEffect->transform().SetLocalPosition({0, 0, 0});
    }
}

void ShootFromCamera::Fire() {
    AutomaticShootingMechanism::Fire();
    if (shellEffect) {
        shellEffect->Emit(1);
    }
    for (int pellet = 0; pellet < gunSpec().bulletAmount; ++pellet) {
        KillOnHit(accuracy->FireSingleShot(aimingCamera->transform()));
        PlayTrailEffect();
    }
}

void ShootFromCamera::KillOnHit(const engine::Ray& aimingRay) {
    if (trailEffect) {
        // Tracers fly in the world, so that turning the view does not drag them along.
        trailEmitParams.position = trailEffect->transform().Position();
        trailEmitParams.velocity = aimingRay.direction * trailEffect->startSpeed.min;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(aimingRay.origin, aimingRay.direction, hit, Range, hitMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        trailEmitParams.startLifetime = MissTrailLifetime;
        return;
    }
    AimImpact(impact, hit);
    ZombieHealth* zombie = HurtZombie(*this, impact, gunSpec().damage, isNoDie);
    if (zombie != nullptr) {
        BurstAt(_bloodParticle.Get(), hit.point);
        if (!zombie->IsAlive()) {
            PlayAt(zombieExplosion.Get(), impact.transform->Position());
        }
    }
    StrikeObjects(impact, gunSpec().damage);
    if (auto* buildings = ShootConstructionBreak::Instance()) {
        buildings->CheckHit(hit.point);
    }
    GenerateImpactEffect(hit);
    AimTrailToPoint(hit.point);
}

void ShootFromCamera::GenerateImpactEffect(const engine::RaycastHit& hit) {
    if (hit.gameObject().CompareTag(BulletImpactEffectTag)) {
        BurstAt(bulletImpactEffect.Get(), hit.point, hit.normal);
    } else if (impact.transform == &hit.transform()) {
        BurstAt(dustEffect.Get(), hit.point, hit.normal);
    }
}

void ShootFromCamera::AimTrailToPoint(glm::vec3 targetPoint) {
    if (trailEffect) {
        float distance = glm::distance(trailEffect->transform().Position(), targetPoint);
        // The tracer dies where the ray hit.
        trailEmitParams.startLifetime = distance / trailEffect->startSpeed.min;
    }
}

void ShootFromCamera::PlayTrailEffect() {
    if (trailEffect) {
        trailEffect->Emit(trailEmitParams, 1);
    }
}

void ShootFromCamera::CancelFiringRequest() {
    AutomaticShootingMechanism::CancelFiringRequest();
    if (shellEffect) {
        shellEffect->Stop();
    }
}

void ShootFromCamera::Reload() {
    AutomaticShootingMechanism::Reload();
    if (shellEffect) {
        shellEffect->Stop();
    }
}

} // namespace Grimhollow
