#include "weapons/hits/ShootFromCamera.h"

#include "battle/environment/ShootConstructionBreak.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/weapons/GunSpec.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/common/GameDefine.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/hits/BossHit.h"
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
    bool onZombie = AimImpact(impact, hit);
    ZombieHealth* zombie = HurtZombie(*this, impact, gunSpec().damage, isNoDie);
    if (zombie != nullptr) {
        PlayAt(_bloodParticle.Get(), hit.point);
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
    if (onZombie && gunSpec().gunId == Tolvane::GameDefine::BOLTER_THE_DUAL) {
        PierceToNextZombie(aimingRay, impact.transform.Get());
    }
}

void ShootFromCamera::PierceToNextZombie(const engine::Ray& aimingRay, const engine::Transform* first) {
    int count = engine::Physics::RaycastNonAlloc(aimingRay.origin, aimingRay.direction, _results, Range,
                                                 hitMask, engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        auto* zombie = _results[std::size_t(i)].gameObject().GetComponentInParent<Zombie>();
        if (zombie == nullptr || &zombie->transform() == first) {
            continue;
        }
        // The bullet goes through: the zombie behind takes double damage, with no hit box, feedback or
        // blood of its own.
        if (auto* health = zombie->gameObject().GetComponent<ZombieHealth>()) {
            health->TakeDamage(PierceDamageFactor * gunSpec().damage, nullptr, -1);
        }
        return;
    }
}

void ShootFromCamera::GenerateImpactEffect(const engine::RaycastHit& hit) {
    if (bulletImpactEffect && hit.gameObject().CompareTag(BulletImpactEffectTag)) {
        bulletImpactEffect->transform().SetPosition(hit.point);
        bulletImpactEffect->transform().LookAt(hit.point + hit.normal);
        bulletImpactEffect->Play();
    } else if (dustEffect && impact.transform == &hit.transform()) {
        dustEffect->transform().SetPosition(hit.point);
        dustEffect->transform().LookAt(hit.point + hit.normal);
        dustEffect->Play();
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
