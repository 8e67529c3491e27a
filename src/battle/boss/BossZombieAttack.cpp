/*
 * Runs a boss's attacks from the events of its animation clips. GetActionPattern picks the next
 * attack and keeps its name; the start event then shows the loads in the hands, the throw events
 * replace a shown load with a pooled BossObject, and the end events clear the tree's isAttacking
 * through EndAttack. The models in the hands are the state that links these steps: what is visible
 * decides what gets thrown. Jumps run beside this, as OnUpdate moves the boss along an arc.
 * Enabling, a retry or a damage event puts the loads away through ResetObject.
 */
#include "battle/boss/BossZombieAttack.h"

#include "battle/boss/AIBossController.h"
#include "battle/boss/BossObject.h"
#include "battle/boss/BossObjectType.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieSkin.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/pools/ObjectPooler.h"
#include "ui/hud/HudMenu.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

void Hide(const engine::Ref<engine::GameObject>& object) {
    if (object) {
        object->SetActive(false);
    }
}

} // namespace

void BossZombieAttack::OnCreated() {
    if (!zombie) {
        zombie = gameObject().GetComponentInParent<Zombie>();
    }
    if (zombie) {
        zombie->bossZombieAttack = engine::Ref<BossZombieAttack>(this);
    }
    FillTables();
    ListenToClips();
}

// The columns of a load row are left hand, right hand and the bonus leg in the right hand.
// ShowLoad compares the cells with the same two prefab names, so a name changed after creation
// would no longer match. In the usual male patterns Attack3 comes fourth in each row; the angry
// rows are three attacks long and have none.
void BossZombieAttack::FillTables() {
    const std::string N = prefabNormalName, B = prefabSpecialName;
    femaleBossObject = {{N, N, ""}, {N, B, ""}, {B, B, ""}, {N, "", ""}, {B, "", ""}};
    maleBossObject = {{N, N, N}, {N, N, B}, {N, B, B}, {N, B, ""}, {B, B, ""}};
    maleBossObjectWhenAnrgy = {{N, N, B}, {N, B, B}, {B, B, B}};
    const std::string A1 = "Attack1", A2 = "Attack2", A3 = "Attack3";
    maleBossPattern = {{A1, A1, A2, A3, A1, A2, A1}, {A1, A1, A2, A3, A2, A1, A1},
                       {A1, A2, A1, A3, A2, A1, A1}, {A1, A2, A1, A3, A1, A2, A1},
                       {A2, A1, A1, A3, A2, A1, A1}, {A2, A2, A1, A3, A1, A1, A2},
                       {A2, A1, A2, A3, A1, A2, A2}};
    maleBossPatternWhenAnrgy = {{A1, A1, A2}, {A1, A2, A1}, {A1, A2, A2}, {A2, A2, A2}};
}

// The number sent with an event is used only by the near attack's start and hit, as the side.
void BossZombieAttack::ListenToClips() {
    OnEvent("OnAttack_StartEvent", [this](int) { OnAttack_StartEvent(); });
    OnEvent("OnAttack1Hand_LeftHand_ThrowObject_Event",
            [this](int) { OnAttack1Hand_LeftHand_ThrowObject_Event(); });
    OnEvent("OnAttack1Hand_RightHand_ThrowObject_Event",
            [this](int) { OnAttack1Hand_RightHand_ThrowObject_Event(); });
    OnEvent("OnAttack1Hand_LeftHand_EndEvent", [this](int) { OnAttack1Hand_LeftHand_EndEvent(); });
    OnEvent("OnAttack1Hand_RightHand_EndEvent", [this](int) { OnAttack1Hand_RightHand_EndEvent(); });
    OnEvent("OnAttack2Hand_ThrowEvent", [this](int) { OnAttack2Hand_ThrowEvent(); });
    OnEvent("OnAttack2Hand_EndEvent", [this](int) { OnAttack2Hand_EndEvent(); });
    OnEvent("OnJumToPlayerStart_Event", [this](int) { OnJumToPlayerStart_Event(); });
    OnEvent("OnJumToPlayerEnd_Event", [this](int) { OnJumToPlayerEnd_Event(); });
    OnEvent("OnAttackNearStart_Event", [this](int side) { OnAttackNearStart_Event(side); });
    OnEvent("OnAttackNearHitPlayer_Event", [this](int side) { OnAttackNearHitPlayer_Event(side); });
    OnEvent("OnAttackNearEnd_Event", [this](int) { OnAttackNearEnd_Event(); });
    OnEvent("OnRaiseFromHole_Event", [this](int) { OnRaiseFromHole_Event(); });
    OnEvent("OnHitDamage_Event", [this](int) { OnHitDamage_Event(); });
}

void BossZombieAttack::OnEnabled() {
    ResetData();
    ResetObject();
}

void BossZombieAttack::BeginLife() {
    ++life_;
    ResetData();
}

void BossZombieAttack::Reset(ResetMode /*mode*/) {
    // A retry may cut any attack short: nothing of it may outlive the boss's life.
    ++life_;
    // Only a slow motion of this attack is undone here; otherwise the time scale is left as others
    // set it.
    if (slowMotion_) {
        engine::Time::SetScale(1);
    }
    CancelSlowMotion();
    ResetData();
    ResetObject();
}

// Hands out one attack per call and draws a new pattern when the current one is used up: a row of
// seven serves seven calls and the eighth draws again. Rows must hold at least one attack, since
// the first is read right after the draw.
std::string BossZombieAttack::GetActionPattern() {
    bool angry = zombie && zombie->isMaleBossAngry;
    const auto& patterns = angry ? maleBossPatternWhenAnrgy : maleBossPattern;
    if (patterns.empty()) {
        return {};
    }
    // The table may differ from the last call's, as when the boss has turned angry. Row 5 does not
    // exist among the four angry rows, so a new one is drawn; row 2 with one attack done goes on
    // with the second attack of angry row 2, Attack2. The row index is checked before the row's
    // length is read.
    if (currentPattern == -1 || currentPattern >= int(patterns.size()) ||
        currentActionPattern >= int(patterns[std::size_t(currentPattern)].size())) {
        int drawn = currentPattern;
        // A new pattern always differs from the one just finished; with one pattern there is no choice.
        do {
            drawn = engine::Random::Shared().Range(0, int(patterns.size()));
        } while (drawn == currentPattern && patterns.size() > 1);
        currentPattern = drawn;
        currentActionPattern = 0;
    }
    actionName = patterns[std::size_t(currentPattern)][std::size_t(currentActionPattern)];
    ++currentActionPattern;
    if (angry) {
        zombie->countAttackWhenBossAngry += 1;
    }
    return actionName;
}

void BossZombieAttack::ResetData() {
    isJumping = false;
    currentPattern = -1;
    currentActionPattern = 0;
}

void BossZombieAttack::HideAllModel() {
    HideLeftModel();
    HideRightModel();
    HideRightBonusModel();
    Hide(modelExplosionBarrel);
    Hide(modelExplosionBarrel_InHole);
}

void BossZombieAttack::HideLeftModel() {
    Hide(modelHamLeg_HandL);
    Hide(modelHamLegHasBarrel_HandL);
}

void BossZombieAttack::HideRightModel() {
    Hide(modelHamLeg_HandR);
    Hide(modelHamLegHasBarrel_HandR);
}

void BossZombieAttack::HideRightBonusModel() {
    Hide(modelHamLegBonus_HandR);
    Hide(modelHamLegHasBarrelBonus_HandR);
}

engine::GameObject* BossZombieAttack::HeldBarrel() const {
    bool hole = zombie && zombie->isInHole;
    return hole ? modelExplosionBarrel_InHole.Get() : modelExplosionBarrel.Get();
}

void BossZombieAttack::HideTarget() {
    if (auto* hud = HudMenu::Instance()) {
        hud->HideBossTargetGroup();
    }
    if (auto* player = Player::Instance()) {
        player->weaknessOfBoss = {};
    }
}

void BossZombieAttack::ResetObject() {
    HideTarget();
    HideAllModel();
    bool hole = zombie && zombie->isInHole;
    if (engine::GameObject* barrel = HeldBarrel()) {
        // A blast may have left it where it burst.
        auto& parent = hole ? parentOfBarrelInHole : parentOfBarrel;
        if (parent) {
            barrel->transform().SetParent(parent.Get(), false);
        }
        // Applied after the parent is set, as the zero offset and identity rotation are relative
        // to it: the barrel sits exactly at its holder again.
        barrel->transform().SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
        barrel->SetActive(false);
    }
    if (auto* player = Player::Instance()) {
        player->UpdateAnimatorMode(false);
    }
    if (zombie && zombie->anim) {
        zombie->anim->SetFloat("SlowMotion", 1);
    }
    EndAttack();
}

void BossZombieAttack::EndAttack() {
    if (zombie && zombie->aiBossController) {
        zombie->aiBossController->SetBool("isAttacking", false);
    }
}

void BossZombieAttack::OnAttack_StartEvent() {
    if (!zombie) {
        return;
    }
    if (zombie->isInHole) {
        if (modelExplosionBarrel_InHole) {
            modelExplosionBarrel_InHole->SetActive(true);
        }
        return;
    }
    // Only the male boss follows the picked action here; another boss draws a load at each start.
    bool male = zombie->ZombieType() == Zombie::MaleBossType;
    if (!male || actionName == "Attack1" || actionName == "Attack3") {
        DetectObjectAttackForBoss();
    } else if (actionName == "Attack2" && modelExplosionBarrel) {
        modelExplosionBarrel->SetActive(true);
    }
}

void BossZombieAttack::ShowLoad(const std::string& load, engine::Ref<engine::GameObject>& normal,
                                engine::Ref<engine::GameObject>& special) {
    if (load == prefabNormalName && normal) {
        normal->SetActive(true);
    } else if (load == prefabSpecialName && special) {
        special->SetActive(true);
    }
}

void BossZombieAttack::DetectObjectAttackForBoss() {
    HideAllModel();
    bool male = zombie->ZombieType() == Zombie::MaleBossType;
    const auto& table = !male                     ? femaleBossObject
                        : zombie->isMaleBossAngry ? maleBossObjectWhenAnrgy
                                                  : maleBossObject;
    if (table.empty()) {
        return;
    }
    const HandLoad& row = table[std::size_t(engine::Random::Shared().Range(0, int(table.size())))];
    if (zombie->anim) {
        // Hand also decides which end event closes the attack: at 2 the left hand's end is ignored
        // and the right hand's counts, at 1 the left hand's is enough.
        zombie->anim->SetInteger("Hand", male || !row[1].empty() ? 2 : 1);
    }
    ShowLoad(row[0], modelHamLeg_HandL, modelHamLegHasBarrel_HandL);
    ShowLoad(row[1], modelHamLeg_HandR, modelHamLegHasBarrel_HandR);
    if (male) {
        ShowLoad(row[2], modelHamLegBonus_HandR, modelHamLegHasBarrelBonus_HandR);
    }
}

// Reads what to throw from the models still shown, so callers hide them only afterwards. With
// nothing shown in that hand it throws nothing.
void BossZombieAttack::ThrowObject(bool isLeftHand) {
    const char* tag = nullptr;
    if (isLeftHand) {
        tag = Shown(modelHamLeg_HandL)            ? BossObjectPools::HamLegNormal
              : Shown(modelHamLegHasBarrel_HandL) ? BossObjectPools::HamLegHasBarrel
                                                  : nullptr;
    } else {
        // The leg in the hand and the bonus leg share this branch, and a normal leg is taken
        // first. The load {N, N, B} throws a normal leg, and once HideRightModel has run, the
        // delayed call finds the bonus leg with its barrel.
        tag = Shown(modelHamLeg_HandR) || Shown(modelHamLegBonus_HandR) ? BossObjectPools::HamLegNormal
              : Shown(modelHamLegHasBarrel_HandR) || Shown(modelHamLegHasBarrelBonus_HandR)
                  ? BossObjectPools::HamLegHasBarrel
                  : nullptr;
    }
    auto& pivot = isLeftHand ? pivotThrowObjectFar_L : pivotThrowObjectFar_R;
    auto* pools = Tolvane::ObjectPooler::Instance();
    if (tag == nullptr || !pivot || pools == nullptr) {
        return;
    }
    glm::vec3 at = pivot->Position();
    if (auto* object = pools->SpawnFromPool<BossObject>(tag, at, pivot->LocalRotation(), true)) {
        object->ThrowObject(at, isLeftHand);
    }
}

void BossZombieAttack::OnAttack1Hand_LeftHand_ThrowObject_Event() {
    ThrowObject(true);
    HideLeftModel();
}

void BossZombieAttack::OnAttack1Hand_RightHand_ThrowObject_Event() {
    ThrowObject(false);
    HideRightModel();
    if (zombie && zombie->ZombieType() == Zombie::MaleBossType) {
        Run(ThrowBonusLater(life_));
    }
}

// `life` is the number at the time of the throw: started in life 4, it stops if a reset has made
// it 5. Without a right-hand leg shown, the later ThrowObject does nothing.
engine::Routine BossZombieAttack::ThrowBonusLater(int life) {
    co_await engine::RealSeconds{BonusThrowDelay};
    if (life != life_) {
        co_return; // the boss was reset meanwhile: this throw belonged to its last life
    }
    ThrowObject(false);
    HideRightBonusModel();
}

void BossZombieAttack::OnAttack1Hand_LeftHand_EndEvent() {
    if (zombie && zombie->anim && zombie->anim->GetInteger("Hand") == 1) {
        EndAttack();
    }
}

void BossZombieAttack::OnAttack1Hand_RightHand_EndEvent() {
    EndAttack();
}

void BossZombieAttack::OnAttack2Hand_ThrowEvent() {
    engine::GameObject* barrel = HeldBarrel();
    if (barrel == nullptr) {
        return;
    }
    // Hiding the barrel does not lose isDestroy: BossObject clears it only in OnEnabled, so the
    // check below still sees a barrel that was shot.
    barrel->SetActive(false);
    auto* held = barrel->GetComponent<BossObject>();
    if (held != nullptr && held->isDestroy) {
        return; // shot down in the boss's hands
    }
    bool hole = zombie && zombie->isInHole;
    auto& pivot = hole ? pivotThrowObjectInHole : pivotThrowObjectNear;
    auto* pools = Tolvane::ObjectPooler::Instance();
    if (!pivot || pools == nullptr) {
        return;
    }
    glm::vec3 at = pivot->Position();
    if (auto* object = pools->SpawnFromPool<BossObject>(BossObjectPools::ExplosiveBarrel, at,
                                                        glm::quat(1, 0, 0, 0), false)) {
        object->ThrowObject(at, false);
    }
}

void BossZombieAttack::OnAttack2Hand_EndEvent() {
    EndAttack();
}

void BossZombieAttack::OnJumToPlayerStart_Event() {
    time = 0;
    // The arc starts from the zombie's position, as that is the transform OnUpdate moves;
    // targetJumpTo must be set before this event.
    jump_ = BallisticArc::Between(zombie ? zombie->transform().Position() : transform().Position(),
                                  targetJumpTo, height, gravity);
    isJumping = true;
}

void BossZombieAttack::OnJumToPlayerEnd_Event() {
    if (zombie && zombie->anim) {
        // Cleared for the next jump, which sets it again near its target.
        zombie->anim->SetBool("isEndJump", false);
    }
    EndAttack();
}

void BossZombieAttack::OnUpdate() {
    if (!zombie) {
        return;
    }
    // Hides the loads but does not return: a jump begun before death goes on to its end.
    if (zombie->zombieState == Zombie::ZombieState::Dead) {
        HideAllModel();
    }
    if (!isJumping) {
        return;
    }
    time += engine::Time::Delta();
    // The last step still moves the boss: with a duration of 1.2 s and a time of 1.25, At clamps
    // to 1.2, so it stops at the end of the arc, not beyond it.
    if (time >= jump_.duration) {
        isJumping = false;
    }
    zombie->transform().SetPosition(jump_.At(time));
    if (glm::distance(zombie->transform().Position(), targetJumpTo) < LandingDistance && zombie->anim) {
        zombie->anim->SetBool("isEndJump", true);
    }
}

void BossZombieAttack::OnRaiseFromHole_Event() {
    if (zombie && zombie->zombieSkin) {
        zombie->zombieSkin->ShowSkin();
    }
}

void BossZombieAttack::OnHitDamage_Event() {
    // ResetData is not called: a jump in the air goes on and the pattern continues with its next
    // attack.
    ResetObject();
}

} // namespace Grimhollow
