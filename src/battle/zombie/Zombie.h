#pragma once

#include "battle/wave/IResetable.h"
#include "battle/zombie/StateMachine.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "framework/context/ContextProperty.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {
class Animator;
class Camera;
class Collider;
class NavMeshAgent;
class NavMeshObstacle;
class Transform;
} // namespace engine

namespace Grimhollow {

class AIBossController;
class BossZombieAttack;
class CharacterMovement;
class Hungriness;
class JumpAction;
class ZombieAttack;
class ZombieEndlessMovement;
class ZombieHealth;
class ZombieMovement;
class ZombieSkin;

/// The actor of every enemy of a battle. It sits on the root of the zombie model beside its sibling
/// components (walking, health, attack, hunger, jump, skin), lives out of a pool (Available, Live for
/// one life, Dead for its death animation) and, for ordinary zombies, picks each frame what to do with
/// a small utility-scored state machine. Bosses carry the same siblings and are driven by their own
/// behaviour tree instead.
class Zombie : public StateMachine<Zombie>, public IResetable {
public:
    enum State { IDLE = 0, MOVE = 1, ATTACK = 2, BEHIT = 3, JUMP = 4, DEAD = 5 };
    enum class ZombieState { Available = 0, Live = 1, Dead = 2 };

    /// Zero-based kinds of the two bosses (tables count kinds from 1).
    static constexpr int FemaleBossType = 7;
    static constexpr int MaleBossType = 8;
    static constexpr float AttackRange = 1.7f;     ///< metres to the walk target at which blows start
    static constexpr float AttackKeepRange = 1.9f; ///< metres beyond which an attacking zombie walks again
    static constexpr float FallHeight = -1;      ///< metres: below this a live zombie fell through the ground
    static constexpr float WarmupSeconds = 0.2f; ///< the spawn pose plays this long before the first step

    engine::Ref<engine::Transform> head;
    engine::Ref<engine::Transform> body;
    ZombieState zombieState = ZombieState::Available;
    std::int64_t Gold = 0;
    bool isInHole = false;
    int cancelBossSkill = 0;
    engine::Signal<> OnRespawn;
    float WarmupTime = 0;

    engine::Ref<ZombieEndlessMovement> zombieEndlessMovement;
    engine::Ref<ZombieMovement> zombieMovement;
    engine::Ref<ZombieHealth> zombieHealth;
    engine::Ref<Hungriness> hungriness;
    engine::Ref<ZombieAttack> zombieAttack;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<engine::Collider> hitCollider;
    engine::Ref<engine::NavMeshObstacle> navObstacle;
    engine::Ref<ZombieSkin> zombieSkin;
    engine::Ref<CharacterMovement> movement;
    engine::Ref<JumpAction> jumpAction;
    /// The boss models' attack driver and tree starter; they fill these in themselves.
    engine::Ref<BossZombieAttack> bossZombieAttack;
    engine::Ref<AIBossController> aiBossController;

    float hpPercentForBoss = 0.2f; ///< share of health between two boss position changes
    float currentHPPercentForBoss = 0.2f;
    int indexPostionOfBoss = 0;
    bool canBossChangePosition = false;
    bool isMaleBossAngry = false;
    int countAttackWhenBossAngry = 0;
    float timerBossChangePosition = 0;
    bool isSummond = false;
    bool isWakeUpBoss = false; ///< a boss has finished its entrance; its health bar shows only then

    /// For the HUD's radar: degrees on the screen (0 straight up, counter-clockwise), whether the
    /// zombie is in view, and its unit direction in the camera's plane.
    float angle = 0;
    bool isOnScreen = false;
    glm::vec3 dirOnScreen{0};

    int ZombieType() const { return zombieType_; }
    void SetZombieType(int type) { zombieType_ = type; }
    bool IsBoss() const { return zombieType_ == FemaleBossType || zombieType_ == MaleBossType; }

    /// Brings a pooled zombie to life at `newPos`, facing the player. `spawnType` 0 plays the wake-up
    /// animation, 1 the normal one, anything else neither.
    void Respawn(glm::vec3 newPos, int spawnType);
    void Reset(ResetMode mode) override;
    /// Puts the zombie on a random spawn start point: for strays and zombies that fell through the world.
    void ReturnToSpawnStart();
    /// The boss may change position again after the next fifth of its health.
    void SetHPPercentForBoss();
    /// Bosses only: the tree's "isAttackMelee" (next to the player after a leap).
    bool isAttackingMelee() const;
    void MaleBossAngry();
    void MaleBossUnAngry();
    /// Bosses only: the tree restarts at a respawn and stops at death (unless the boss is in the air).
    void BossRespawned();
    void BossDied();
    /// Both movers at once: leaving the walk, entering it, and letting go at death.
    void PauseMovers();
    void ContinueMovers();
    void DisbandMovers();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;

    void ConsiderationPhase() override;
    void TransitionPhase(int prev, int current) override;
    void UpdatePhase() override {}

private:
    void FindSiblings();
    void CountKill();
    void UpdateOnScreen();
    void UpdateBossLadder();
    void LeaveState(int prev, int current);
    void EnterState(int current);

    int zombieType_ = 0;
    glm::vec3 jumpTarget_{0};
    Tolvane::ContextProperty<int> zombieKilledInWave_{"ZombieKilledInWave"};
    Tolvane::ContextProperty<std::int64_t> goldInWave_{"GoldInWave"};
    Tolvane::ContextProperty<std::int64_t> goldInGoldRush_{"GoldInGoldRush"};
};

} // namespace Grimhollow
