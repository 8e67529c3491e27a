#pragma once

#include "battle/boss/BallisticArc.h"
#include "battle/boss/BossWeakness.h"
#include "battle/wave/IResetable.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Grimhollow {

class Zombie;

/// What the boss animations ask for at their marked frames: the objects in the boss's hands and their
/// throws, the male's leap at the player, its near blow with slow motion and a weak spot, and the end of
/// each attack for the boss's tree. Also picks the male's next action from its patterns.
class BossZombieAttack : public engine::Component, public IResetable {
public:
    using HandLoad = std::array<std::string, 3>; ///< left, right, right-hand bonus; empty holds nothing

    engine::Ref<engine::GameObject> modelHamLeg_HandL, modelHamLeg_HandR, modelHamLegBonus_HandR;
    engine::Ref<engine::GameObject> modelHamLegHasBarrel_HandL, modelHamLegHasBarrel_HandR,
        modelHamLegHasBarrelBonus_HandR;
    std::vector<engine::Ref<BossWeakness>> weaknessList;
    engine::Ref<engine::GameObject> modelExplosionBarrel, modelExplosionBarrel_InHole;
    std::string prefabNormalName = "HamLegNormal";
    std::string prefabSpecialName = "HamLegHasBarrel";
    engine::Ref<engine::Transform> pivotThrowObjectFar_L, pivotThrowObjectFar_R, pivotThrowObjectNear,
        pivotThrowObjectInHole;
    engine::Ref<engine::Transform> parentOfBarrel, parentOfBarrelInHole;
    glm::vec3 targetJumpTo{0};
    engine::Ref<Zombie> zombie;
    engine::Ref<engine::ParticleSystem> effectMaleBossAngry;
    std::vector<HandLoad> femaleBossObject, maleBossObject, maleBossObjectWhenAnrgy;
    std::vector<std::vector<std::string>> maleBossPattern, maleBossPatternWhenAnrgy;
    int currentPattern = -1;
    int currentActionPattern = 0;
    std::string actionName;
    int damageMaleBoss = 10;
    bool isJumping = false;
    float height = 4;   ///< metres of the leap's apex above its start
    float gravity = 20; ///< m/s²: a heavy, quick leap
    float time = 0;
    float slowMotionTime = 2;      ///< real seconds the near blow hangs in slow motion
    float hPMaleBossSummon = 0.8f; ///< the male summons the female below this share of its health
    static constexpr float SlowMotionScale = 0.3f;    ///< the game's time scale during the slow motion
    static constexpr float SlowMotionAnimator = 0.1f; ///< the boss's own animation rate on top of it
    static constexpr float BonusThrowDelay = 0.25f;   ///< real seconds between the male's two right throws
    static constexpr float LandingDistance = 10;      ///< metres from the target at which the landing plays
    static constexpr float JoltSeconds = 0.5f;        ///< real seconds the view is held after a blow

    float duration() const { return jump_.duration; }
    bool IsSlowMotion() const { return slowMotion_; }
    /// Counts respawns and resets: a wait that began in an earlier life does nothing in this one.
    int Life() const { return life_; }

    std::string GetActionPattern();
    void ResetData();
    void ResetObject();
    void HideAllModel();
    void HideLeftModel();
    void HideRightModel();
    void HideRightBonusModel();
    void StopSlowMotion();
    /// Ends a slow motion at once, restoring what it changed but the time scale: the boss's death and
    /// a reset call it.
    void CancelSlowMotion();
    void ThrowObject(bool isLeftHand);
    engine::Routine TimerSlowMotion();
    /// A new life of the boss: waits of the last one are void.
    void BeginLife();
    void Reset(ResetMode mode) override;

    void OnAttack_StartEvent();
    void OnAttack1Hand_LeftHand_ThrowObject_Event();
    void OnAttack1Hand_RightHand_ThrowObject_Event();
    void OnAttack1Hand_LeftHand_EndEvent();
    void OnAttack1Hand_RightHand_EndEvent();
    void OnAttack2Hand_ThrowEvent();
    void OnAttack2Hand_EndEvent();
    void OnJumToPlayerStart_Event();
    void OnJumToPlayerEnd_Event();
    void OnAttackNearStart_Event(int side);
    void OnAttackNearHitPlayer_Event(int side);
    void OnAttackNearEnd_Event();
    void OnRaiseFromHole_Event();
    void OnHitDamage_Event();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void FillTables();
    void ListenToClips();
    void DetectObjectAttackForBoss();
    void ShowLoad(const std::string& load, engine::Ref<engine::GameObject>& normal,
                  engine::Ref<engine::GameObject>& special);
    engine::GameObject* HeldBarrel() const;
    void EndAttack();
    void HideTarget();
    void RestoreTime();
    /// Hides the weak spots and gives the boss and the player their own time and view back.
    void ClearBlow();
    engine::Routine ThrowBonusLater(int life);
    engine::Routine ReleaseViewLater(int life);

    BallisticArc jump_;
    engine::RoutineHandle slowMotionRoutine_;
    bool slowMotion_ = false;
    bool blowCancelled_ = false;
    bool viewHeld_ = false;
    int life_ = 0;
};

} // namespace Grimhollow
