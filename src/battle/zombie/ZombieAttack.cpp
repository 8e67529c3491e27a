/*
 * Drives a zombie's melee against the player. While the zombie is live and in ATTACK, OnUpdate
 * starts the attack animation whenever countDown has run out, calls Fill on its hungriness and
 * turns it towards the player. No damage is dealt there: the clip raises the CauseDamage event,
 * which OnCreated ties to the method, so the blow lands in step with the animation.
 */
#include "battle/zombie/ZombieAttack.h"

#include "battle/zombie/Hungriness.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieSound.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Grimhollow {

void ZombieAttack::OnCreated() {
    if (!zombie) {
        zombie = gameObject().GetComponent<Zombie>();
    }
    OnEvent("CauseDamage", [this](int) { CauseDamage(); });
}

void ZombieAttack::CauseDamage() {
    auto* player = Player::Instance();
    if (player && player->playerHealth) {
        player->playerHealth->TakeDamage(AttackDamage, &zombie->transform(), -1);
        ZombieSound::Play(sfxBlow);
    }
}

void ZombieAttack::PlayAttackAnim() {
    zombie->anim->SetTrigger("Attack");
    ZombieSound::Play(sfxAttack);
}

void ZombieAttack::LookAtTarget() {
    auto* player = Player::Instance();
    if (!player) {
        return;
    }
    // Turned about the vertical only: the player's origin is not at the zombie's height, and a
    // pitched root would tip the whole walking body.
    glm::vec3 towards = player->transform().Position() - transform().Position();
    towards.y = 0;
    // With the player straight above or below, the flattened vector has no direction and
    // normalising it would give NaN.
    if (glm::length(towards) < 1e-4f) {
        return;
    }
    glm::quat now = transform().Rotation();
    glm::quat facing = glm::quatLookAtLH(glm::normalize(towards), glm::vec3(0, 1, 0));
    // q and -q are the same rotation; matching signs makes the blend turn the short way round.
    if (glm::dot(now, facing) < 0) {
        facing = -facing;
    }
    // A tenth of the way per frame; a weighted sum of quaternions is not of unit length, hence the
    // normalize.
    transform().SetRotation(glm::normalize(now * 0.9f + facing * 0.1f));
}

void ZombieAttack::OnUpdate() {
    // Runs down in every state, so a zombie that walked longer than the cooldown strikes on its
    // first frame in ATTACK.
    countDown -= engine::Time::Delta();
    if (zombie->zombieState != Zombie::ZombieState::Live || zombie->CurrentState != Zombie::ATTACK) {
        return;
    }
    if (countDown <= 0) {
        PlayAttackAnim();
        countDown = attackCoolDown;
    }
    zombie->hungriness->Fill();
    LookAtTarget();
}

} // namespace Grimhollow
