#include "battle/zombie/ZombieHealth.h"

#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieMovement.h"
#include "battle/zombie/ZombieSound.h"
#include "battlepass/BattlePassManager.h"
#include "battlepass/QuestManager.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "ui/feedback/FloatingTextManager.h"
#include "ui/hud/HPBarManager.h"
#include "ui/hud/KillFeedbackManager.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <string>

namespace Grimhollow {

namespace {

/// The weapon in the player's hand, -1 without one.
int CurrentGunId() {
    auto* player = Player::Instance();
    if (!player || !player->weaponSelector) {
        return -1;
    }
    auto& rack = *player->weaponSelector;
    if (rack.selectedIndex < 0 || std::size_t(rack.selectedIndex) >= rack.guns.size()) {
        return -1;
    }
    auto& gun = rack.guns[std::size_t(rack.selectedIndex)];
    return gun && gun->spec ? gun->spec->gunId : -1;
}

bool HitsAreSwitchedOff() {
    auto* spawner = SpawnZombies::Instance();
    return spawner != nullptr && spawner->isDontHitDamage;
}

} // namespace

void ZombieHealth::OnCreated() {
    if (!zombie) {
        zombie = gameObject().GetComponent<Zombie>();
    }
}

void ZombieHealth::TakeDamageByBodyPart(const ShootingMechanism::Impact& impact, int damage, bool isNoDie,
                                        engine::Transform* att, int gunID) {
    bool head = impact.part && impact.part->BodyPart() == Tolvane::GameDefine::EBodyPart::Head;
    if (head) {
        // Raised on every head hit; a weapon that kills raises it once more for the kill.
        if (auto* feedback = KillFeedbackManager::Instance()) {
            feedback->ShowFeedbackHeadshot(impact.part->transform().Position());
        }
    }
    if (IsAlive()) {
        ZombieSound::Play(sfxHit);
    }
    int dealt = isNoDie ? 0 : head ? damage * HeadshotMultiplier : damage;
    TakeDamage(dealt, att, gunID);
}

void ZombieHealth::TakeDamage(int damage, engine::Transform* att, int gunID) {
    if (gunID != -1) {
        lastHitByGunID = gunID;
    }
    if (HitsAreSwitchedOff()) {
        return;
    }
    if (zombie && zombie->IsBoss()) {
        ShowBossDamage(damage);
    }
    int before = HealthPoint();
    Health::TakeDamage(damage, att, gunID);
    // An ordinary zombie's hit that counted drops its number onto the head; a boss has its own above.
    auto* bars = HPBarManager::Instance();
    if (bars != nullptr && zombie && !zombie->IsBoss() && HealthPoint() < before) {
        bars->ShowLostDamage(*zombie, damage);
    }
}

void ZombieHealth::ShowBossDamage(int damage) const {
    auto* texts = FloatingTextManager::Instance();
    if (texts == nullptr) {
        return;
    }
    // Small while the boss hides in its hole (the number stays at the hole) or fights next to the
    // player (a big number would fill the view), big in the open.
    bool small = zombie->isInHole || zombie->isAttackingMelee();
    float low = zombie->isInHole ? -2 : 0;
    texts->SpawnApart(small ? "BossDamageTextSmall" : "BossDamageTextBig", transform().Position(), low,
                      low + 2, "-" + std::to_string(damage), engine::Random::Shared());
}

void ZombieHealth::BeHit() {
    if (HitsAreSwitchedOff()) {
        return;
    }
    zombie->anim->SetTrigger("Behit");
    countBehit = BehitSeconds;
    Health::BeHit();
}

void ZombieHealth::Die() {
    // Reached twice, from the fatal blow and from the state machine entering DEAD: counts once.
    if (zombie->zombieState != Zombie::ZombieState::Live) {
        return;
    }
    int pose = engine::Random::Shared().Range(0, 2);
    auto& anim = *zombie->anim;
    if (zombie->IsBoss()) {
        zombie->BossDied();
        engine::Time::SetScale(1);
        anim.SetFloat("SlowMotion", 1);
        anim.SetFloat("AngryBuff", 1);
        anim.SetTrigger(zombie->isInHole ? "DeadInHole" : "Dead");
    } else {
        anim.SetTrigger(pose == 0 ? "Dead_0" : "Dead_1");
    }
    anim.SetBool("isLive", false);
    zombie->zombieState = Zombie::ZombieState::Dead;
    CountDisappear = DisappearSeconds;
    zombie->DisbandMovers();
    countBehit = -10;
    BattlePassManager::CollectTokenFromZombieDead(transform().Position());
    ReportKillToQuests();
    ZombieSound::Play(sfxDie);
    Health::Die();
}

void ZombieHealth::ReportKillToQuests() const {
    auto* quests = QuestManager::Instance();
    if (!quests) {
        return;
    }
    QuestDataTransfer data;
    data.zombieType = zombie->ZombieType() + 1; // quests count kinds from 1
    data.gunId = lastHitByGunID;
    if (data.gunId == -1) {
        data.gunId = CurrentGunId();
    }
    for (const char* key : {"KillNZombie", "KillNZombieTypeY", "KillNZombieByGunY"}) {
        quests->InvokeEventTrigger(key, data);
    }
}

void ZombieHealth::Reset(ResetMode /*mode*/) {
    Despawn();
}

void ZombieHealth::Despawn() {
    CountDisappear = 0;
    countBehit = 0;
    zombie->zombieState = Zombie::ZombieState::Available;
    gameObject().SetActive(false);
    zombie->anim->SetBool("isLive", true);
    // Anything above 0 keeps the pooled body out of the dying tests; the next spawn refills it.
    SetHealthPoint(10);
}

void ZombieHealth::StopBehit() {
    if (countBehit > 0) {
        countBehit -= engine::Time::Delta();
    }
}

void ZombieHealth::WaitForDespawn() {
    CountDisappear -= engine::Time::Delta();
    if (CountDisappear <= 0) {
        Despawn();
    }
}

void ZombieHealth::OnUpdate() {
    if (CountDisappear > 0) {
        WaitForDespawn();
    } else {
        StopBehit();
    }
}

} // namespace Grimhollow
