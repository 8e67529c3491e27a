#include "battle/boss/BossZombieAttack.h"

#include "battle/zombie/Zombie.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/hud/HudMenu.h"
#include "weapons/player/CameraShaker.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"
#include "weapons/player/TouchLook.h"

// The male's near blow: a weak spot on the side it strikes from, the slow motion that gives the player
// time to shoot it, and the knock to the view when the blow lands.

namespace Grimhollow {

namespace {
constexpr float BlowShake = 0.4f; ///< camera shake of the male's blow; the view is held meanwhile
} // namespace

void BossZombieAttack::CancelSlowMotion() {
    StopSlowMotion();
    ClearBlow();
}

void BossZombieAttack::ClearBlow() {
    for (auto& weakness : weaknessList) {
        if (weakness) {
            weakness->gameObject().SetActive(false);
        }
    }
    RestoreTime();
}

void BossZombieAttack::StopSlowMotion() {
    if (slowMotion_) {
        Stop(slowMotionRoutine_);
        slowMotion_ = false;
        blowCancelled_ = true;
    }
}

void BossZombieAttack::RestoreTime() {
    if (zombie && zombie->anim) {
        zombie->anim->SetFloat("SlowMotion", 1);
    }
    if (auto* player = Player::Instance()) {
        player->UpdateAnimatorMode(false);
        if (viewHeld_ && player->touchLook) {
            player->touchLook->SetEnabled(true);
        }
    }
    viewHeld_ = false;
    HideTarget();
}

engine::Routine BossZombieAttack::TimerSlowMotion() {
    co_await engine::RealSeconds{slowMotionTime};
    // A pause keeps the slow motion on: it ends once the game runs again.
    co_await engine::Until{[] { return engine::Time::Scale() != 0; }};
    slowMotion_ = false;
    ClearBlow();
    engine::Time::SetScale(1);
    if (zombie) {
        zombie->cancelBossSkill = 0;
    }
}

void BossZombieAttack::OnAttackNearStart_Event(int side) {
    if (weaknessList.empty()) {
        for (auto* weakness : gameObject().GetComponentsInChildren<BossWeakness>(true)) {
            weaknessList.emplace_back(weakness);
        }
    }
    AttackSide wanted = side == 0 ? AttackSide::Right : AttackSide::Left;
    std::vector<BossWeakness*> sided;
    for (auto& weakness : weaknessList) {
        if (weakness && weakness->attackSide == wanted) {
            sided.push_back(weakness.Get());
        }
    }
    blowCancelled_ = false;
    if (!sided.empty()) {
        BossWeakness& chosen = *sided[std::size_t(engine::Random::Shared().Range(0, int(sided.size())))];
        chosen.gameObject().SetActive(true);
        if (auto* player = Player::Instance()) {
            player->weaknessOfBoss = engine::Ref<engine::Transform>(chosen.transform());
        }
        if (auto* hud = HudMenu::Instance()) {
            hud->ShowBossTargetGroup(chosen.transform().Position());
        }
    }
    if (zombie && zombie->anim) {
        zombie->anim->SetFloat("SlowMotion", SlowMotionAnimator);
    }
    engine::Time::SetScale(SlowMotionScale);
    if (auto* player = Player::Instance()) {
        player->UpdateAnimatorMode(true);
    }
    if (slowMotion_) {
        Stop(slowMotionRoutine_);
    }
    slowMotion_ = true;
    slowMotionRoutine_ = Run(TimerSlowMotion());
}

void BossZombieAttack::OnAttackNearHitPlayer_Event(int side) {
    auto* player = Player::Instance();
    if (blowCancelled_ || player == nullptr || !player->playerHealth || !zombie) {
        return;
    }
    player->playerHealth->TakeDamage(damageMaleBoss, &zombie->transform(), -1);
    if (player->playerHealth->HealthPoint() <= 0) {
        return;
    }
    // The blow knocks the view: it snaps ahead, shakes and is held a moment before the player has it back.
    if (auto* shaker = CameraShaker::Instance()) {
        shaker->currentShakeAmount = BlowShake * (side == 0 ? 1.0f : 1.1f);
    }
    if (player->touchLook) {
        player->touchLook->Reset(ResetMode::RETRY);
        player->touchLook->SetEnabled(false);
        viewHeld_ = true;
        Run(ReleaseViewLater(life_));
    }
}

engine::Routine BossZombieAttack::ReleaseViewLater(int life) {
    co_await engine::RealSeconds{JoltSeconds};
    if (life != life_ || !viewHeld_) {
        co_return;
    }
    viewHeld_ = false;
    if (auto* player = Player::Instance(); player && player->touchLook) {
        player->touchLook->SetEnabled(true);
    }
}

void BossZombieAttack::OnAttackNearEnd_Event() {
    EndAttack();
}

} // namespace Grimhollow
