#include "weapons/projectiles/Rocket.h"

#include "battle/explosives/FireDamageZone.h"
#include "data/weapons/GunSpec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/WeaponSound.h"
#include "weapons/hits/BossHit.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

namespace {
/// The blow a boss's object takes from a rocket: the weapon in hand's damage, not the blast's.
int DamageInHand() {
    auto* player = Player::Instance();
    return player != nullptr && player->weaponSelector ? player->weaponSelector->CurrentGun().spec->damage
                                                       : 0;
}
} // namespace

void Rocket::OnEnabled() {
    PlayWeaponSound(sfxFlight.Get());
}

void Rocket::OnFixedUpdate() {
    glm::vec3 step = transform().Forward() * speed * engine::Time::FixedDelta();
    if (rigid) {
        // From the transform: the body catches up with a pool spawn only at the next physics step, and
        // until then still stands where the rocket last burst.
        rigid->MovePosition(transform().Position() + step);
    } else {
        transform().Translate(step);
    }
}

void Rocket::OnTriggerEnter(engine::Collider& other) {
    if (IsExploded()) {
        return;
    }
    Explode();
    HurtBossTargets(other.gameObject(), DamageInHand());
}

void Rocket::Explode() {
    Explosive::Explode();
    ExplodeBarrels();
    if (rocketRenderer) {
        rocketRenderer->SetEnabled(false);
    }
    if (sfxFlight) {
        sfxFlight->Stop();
    }
}

void Rocket::OnObjectSpawn() {
    Explosive::Reset(ResetMode::RETRY);
    if (rocketRenderer) {
        rocketRenderer->SetEnabled(true);
    }
}

void Rocket::Reset(ResetMode /*mode*/) {
    Hide();
}

void Rocket::Hide() {
    gameObject().SetActive(false);
}

void RocketM202::Explode() {
    Rocket::Explode();
    SpawnFireZone(transform().Position());
}

} // namespace Grimhollow
