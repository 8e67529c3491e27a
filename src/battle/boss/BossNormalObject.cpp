#include "battle/boss/BossNormalObject.h"

#include "battle/zombie/ZombieSound.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

namespace {
// The knock of a shot-down leg: enough to send it spinning off its arc, not across the street.
constexpr float KnockForce = 15000;
constexpr float KnockRadius = 2;
constexpr float KnockLift = 1;
} // namespace

void BossNormalObject::OnCreated() {
    BossObject::OnCreated();
    if (!rigidbody) {
        rigidbody = gameObject().GetComponent<engine::Rigidbody>();
    }
}

void BossNormalObject::ThrowObject(glm::vec3 posS, bool isLeftHand) {
    if (rigidbody) {
        rigidbody->SetKinematic(true);
        rigidbody->SetUseGravity(false);
    }
    BossObject::ThrowObject(posS, isLeftHand);
}

void BossNormalObject::ObjectHadDestroy() {
    isThrowing = false;
    if (rigidbody) {
        rigidbody->SetUseGravity(true);
        rigidbody->SetKinematic(false);
    }
    ZombieSound::Play(sfxHit);
    if (rigidbody) {
        rigidbody->AddExplosionForce(KnockForce, transform().Position(), KnockRadius, KnockLift);
    }
    BossObject::ObjectHadDestroy();
}

} // namespace Grimhollow
