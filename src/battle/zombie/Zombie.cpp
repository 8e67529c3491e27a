/*
 * Takes one pooled enemy through its life. Respawn places it and marks it Live, OnUpdate waits out
 * the warm-up and then steps the state machine, and the health's death signal adds the kill and
 * its gold to the wave totals. In each step ConsiderationPhase scores the states, and on a change
 * TransitionPhase leaves the old one before entering the new. The agent, the obstacle and the jump
 * take turns at controlling the body, so the order of those two halves matters. Bosses share the
 * spawning, radar and kill counting but never step the machine.
 */
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ScreenDirection.h"

#include "battle/goldrush/ZombieEndlessMovement.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/CharacterMovement.h"
#include "battle/zombie/Hungriness.h"
#include "battle/zombie/JumpAction.h"
#include "battle/zombie/ZombieAttack.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieMovement.h"
#include "battle/zombie/ZombieSkin.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Grimhollow {

namespace {

constexpr int SpawnAwakeHash = engine::Animator::StringToHash("SpawnAwake");
constexpr int SpawnNormalHash = engine::Animator::StringToHash("SpawnNormal");

// Kinematic bodies follow the animation instead of the physics. Inactive children are included, so
// no part is left simulating from an earlier life.
void SetChildBodiesKinematic(engine::GameObject& root) {
    for (auto* body : root.GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetKinematic(true);
    }
}

} // namespace

void Zombie::OnCreated() {
    // The siblings must be found first, since the subscription below needs the health component.
    FindSiblings();
    // Kills are counted as the health reports them; Die itself guards against a second report.
    zombieHealth->OnDie.Subscribe([this](engine::Unit) { CountKill(); }).AddTo(*this);
}

void Zombie::FindSiblings() {
    auto& self = gameObject();
    zombieEndlessMovement = self.GetComponent<ZombieEndlessMovement>();
    zombieMovement = self.GetComponent<ZombieMovement>();
    zombieHealth = self.GetComponent<ZombieHealth>();
    hungriness = self.GetComponent<Hungriness>();
    zombieAttack = self.GetComponent<ZombieAttack>();
    anim = self.GetComponent<engine::Animator>();
    navAgent = self.GetComponent<engine::NavMeshAgent>();
    hitCollider = self.GetComponent<engine::Collider>();
    navObstacle = self.GetComponent<engine::NavMeshObstacle>();
    zombieSkin = self.GetComponent<ZombieSkin>();
    movement = self.GetComponent<CharacterMovement>();
    jumpAction = self.GetComponent<JumpAction>();
    // The siblings get their way back to this zombie here. Health, attack, movement and hunger are
    // used unchecked and must exist on the model; the endless mover is optional and is tested
    // wherever it is used.
    zombieHealth->zombie = engine::Ref<Zombie>(this);
    zombieAttack->zombie = engine::Ref<Zombie>(this);
    zombieMovement->zombie = engine::Ref<Zombie>(this);
    hungriness->Hp = zombieHealth;
}

void Zombie::OnEnabled() {
    // Goldrush zombies walk past the player with their own mover and never claim an attack point.
    auto* player = Player::Instance();
    // Without a player the normal mode is assumed, so exactly one of the two movers is enabled
    // when the model has both.
    bool normal = !player || player->gameMode == Tolvane::GameDefine::EGameMode::Normal;
    zombieMovement->SetEnabled(normal);
    if (zombieEndlessMovement) {
        zombieEndlessMovement->SetEnabled(!normal);
    }
}

void Zombie::OnStart() {
    // The last bone of each name wins, as the hierarchy is searched in order.
    gameObject().Visit(false, [this](const engine::GameObject& object) {
        if (object.name == "Head") {
            head = engine::Ref<engine::Transform>(object.transform());
        } else if (object.name == "Spine_02") {
            body = engine::Ref<engine::Transform>(object.transform());
        }
        return true;
    });
}

void Zombie::Respawn(glm::vec3 newPos, int spawnType) {
    WarmupTime = WarmupSeconds;
    SetChildBodiesKinematic(gameObject());
    timerBossChangePosition = 0;
    currentHPPercentForBoss = hpPercentForBoss;
    glm::vec3 facing{0, 0, 1};
    if (auto* player = Player::Instance()) {
        glm::vec3 towards = player->transform().Position() - newPos;
        // Only the heading on the ground counts, which keeps the body upright. A zombie spawned on
        // top of the player keeps the default facing, because a zero vector cannot be normalized.
        towards.y = 0;
        if (glm::length(towards) > 1e-4f) {
            facing = glm::normalize(towards);
        }
    }
    cancelBossSkill = 0;
    // A new life: a kill must never be credited to the weapon that last hit an earlier one.
    zombieHealth->lastHitByGunID = -1;
    anim->SetEnabled(true);
    if (spawnType == 1) {
        anim->SetTrigger(SpawnNormalHash);
    } else if (spawnType == 0) {
        anim->SetTrigger(SpawnAwakeHash);
    }
    // Both are set so that no transition from the last life is pending. The first step after the
    // warm-up then leaves IDLE.
    CurrentState = IDLE;
    BestState = IDLE;
    // From here on the pool's search passes over this zombie.
    zombieState = ZombieState::Live;
    // The last life may have ended on a link. It is completed and the agent switched off before
    // the body is placed, so the old path has no hold on the new position.
    if (navAgent->IsEnabled()) {
        navAgent->CompleteOffMeshLink();
        navAgent->SetEnabled(false);
    }
    transform().SetPositionAndRotation(newPos, glm::quatLookAtLH(facing, glm::vec3(0, 1, 0)));
    navObstacle->SetEnabled(false);
    jumpAction->SetEnabled(false);
    zombieMovement->Reset(ResetMode::RETRY);
    if (IsBoss()) {
        isSummond = false;
        canBossChangePosition = false;
        BossRespawned();
    }
    OnRespawn.Emit();
}

void Zombie::Reset(ResetMode /*mode*/) {
    SetChildBodiesKinematic(gameObject());
    transform().SetPosition(glm::vec3(0));
    anim->SetEnabled(true);
    navAgent->SetEnabled(false);
    navObstacle->SetEnabled(false);
    CurrentState = IDLE;
    BestState = IDLE;
}

void Zombie::ReturnToSpawnStart() {
    auto* spawner = SpawnZombies::Instance();
    if (!spawner || spawner->posSpawnStart.empty()) {
        return;
    }
    auto& points = spawner->posSpawnStart;
    auto& point = points[engine::Random::Shared().Range(0, int(points.size()))];
    if (!point) {
        return;
    }
    glm::vec3 position = point->Position();
    transform().SetPosition(position);
    // The agent keeps a position of its own, and CharacterMovement steers the body towards it.
    // Moving the transform alone would send the zombie walking back to where it came from.
    if (navAgent->IsActiveAndEnabled()) {
        navAgent->Warp(position);
    }
}

void Zombie::SetHPPercentForBoss() {
    canBossChangePosition = false;
    // Restarts the wait that UpdateBossLadder checks, so the next change is more than ten seconds
    // away.
    timerBossChangePosition = 0;
    currentHPPercentForBoss += hpPercentForBoss;
}

void Zombie::CountKill() {
    zombieKilledInWave_.SetValue(zombieKilledInWave_.Value() + 1);
    goldInWave_.SetValue(goldInWave_.Value() + Gold);
    // Goldrush gold grows with every kill in both modes; only the goldrush battle pays it.
    if (auto* loader = WaveConfigLoader::Instance()) {
        goldInGoldRush_.SetValue(goldInGoldRush_.Value() + loader->currentEndlessWaveConfig.GoldEachZombie);
    }
}

void Zombie::OnUpdate() {
    UpdateOnScreen();
    // Bosses leave here, so the fall check, the warm-up and the state machine below apply to
    // ordinary zombies alone.
    if (IsBoss()) {
        UpdateBossLadder();
        return;
    }
    if (transform().Position().y < FallHeight && zombieState == ZombieState::Live) {
        glm::vec3 p = transform().Position();
        engine::Log::Warning("Fall to hell at ({:.2f}, {:.2f}, {:.2f}) {}", p.x, p.y, p.z, gameObject().name);
        // Left there it would stay live for ever and the wave could not end.
        ReturnToSpawnStart();
        return;
    }
    // The radar values are already refreshed during the warm-up, but no state is chosen until it
    // has run out.
    if (WarmupTime > 0) {
        WarmupTime -= engine::Time::Delta();
        return;
    }
    StepMachine();
}

void Zombie::UpdateBossLadder() {
    timerBossChangePosition += engine::Time::Delta();
    // With a step of 0.2 the first change needs health below 80 percent and more than ten seconds
    // on the timer. Raising the threshold at once moves the mark to 60 percent, so the same loss
    // is not answered again on the next frame.
    if (zombieHealth->HealthPointScale() < 1 - currentHPPercentForBoss && timerBossChangePosition > 10) {
        canBossChangePosition = true;
        currentHPPercentForBoss += hpPercentForBoss;
    }
}

void Zombie::UpdateOnScreen() {
    auto* camera = engine::Camera::Main();
    if (!camera || !head) {
        return;
    }
    glm::vec3 p = transform().Position();
    // The head's height is taken above the root's position, so a swaying head does not shift the
    // radar's reading. Testing both points keeps a close zombie on screen when its feet are below
    // the edge.
    glm::vec3 h{p.x, head->Position().y, p.z};
    isOnScreen = InView(*camera, p) || InView(*camera, h);
    ScreenDirection(*camera, h, dirOnScreen, angle);
}

void Zombie::ConsiderationPhase() {
    // The scores set the priority: death beats a jump, a jump beats a flinch, and a flinch beats
    // attacking or walking. Death is offered as soon as health drops below 1.
    if (zombieHealth->HealthPoint() < 1) {
        Submit(DEAD, 1.0f);
    }
    // The jump component stays enabled from JumpTo until landing, so JUMP keeps winning through
    // the whole flight and only death can interrupt it.
    if (navAgent->IsOnOffMeshLink() || jumpAction->IsEnabled()) {
        Submit(JUMP, 0.96f);
    }
    if (zombieHealth->countBehit > 0) {
        Submit(BEHIT, 0.95f);
    }
    float distance = zombieMovement->distanceToTarget();
    // Two ranges stop the zombie from flickering between states at the edge. At 1.8 metres an
    // attacking zombie goes on attacking, while a walking one keeps walking until it is within
    // 1.7.
    float reach = CurrentState == ATTACK ? AttackKeepRange : AttackRange;
    // A distance that is not a number fails the test and walks.
    if (distance <= reach) {
        Submit(ATTACK, 0.9f);
    } else {
        Submit(MOVE, 0.7f);
    }
    // Either ATTACK or MOVE has been offered by now and both score higher, so the IDLE set by
    // Respawn lasts just until the first step.
    Submit(IDLE, 0.2f);
}

// Both movers share the agent; the one of the other mode is disabled, yet its walk state must follow.
void Zombie::PauseMovers() {
    zombieMovement->PauseMoving(true);
    if (zombieEndlessMovement) {
        zombieEndlessMovement->PauseMoving(true);
    }
}

void Zombie::ContinueMovers() {
    // The mover of the current mode goes last, so that the agent starts at its speed.
    bool normal = zombieMovement->IsEnabled();
    if (zombieEndlessMovement && normal) {
        zombieEndlessMovement->ContinueMoving();
    }
    zombieMovement->ContinueMoving();
    if (zombieEndlessMovement && !normal) {
        zombieEndlessMovement->ContinueMoving();
    }
}

void Zombie::DisbandMovers() {
    zombieMovement->DisbandMoving();
    if (zombieEndlessMovement) {
        zombieEndlessMovement->DisbandMoving();
    }
}

void Zombie::TransitionPhase(int prev, int current) {
    LeaveState(prev, current);
    // LeaveState has already called Die for this pair. Entering DEAD as well would call it a
    // second time.
    if (prev == JUMP && current == DEAD) {
        return; // the body finishes its arc; Die has run
    }
    EnterState(current);
}

void Zombie::LeaveState(int prev, int current) {
    switch (prev) {
    case MOVE:
        if (current == JUMP) {
            // The link's end is read before the link is completed, while the agent is still on it.
            // It is kept in jumpTarget_ because JumpTo runs later, in EnterState.
            auto& link = navAgent->CurrentOffMeshLinkData();
            glm::vec3 target = link.endPos + glm::vec3(0, navAgent->baseOffset, 0);
            navAgent->CompleteOffMeshLink();
            jumpTarget_ = target;
        }
        // The movers let go of the walk before the obstacle is switched on, so the zombie stops
        // steering before it starts blocking others.
        PauseMovers();
        navObstacle->SetEnabled(true);
        break;
    case IDLE:
    case ATTACK:
    case BEHIT:
        navObstacle->SetEnabled(false);
        break;
    case JUMP:
        anim->SetBool("Jump", false);
        if (current == DEAD) {
            // The jump component is left enabled here, so a zombie killed in the air still comes
            // down; in the other case the jump is switched off.
            zombieHealth->Die();
        } else {
            jumpAction->SetEnabled(false);
        }
        break;
    default:
        break;
    }
}

void Zombie::EnterState(int current) {
    switch (current) {
    case MOVE:
        // Needed after a jump: leaving MOVE switched the obstacle on and leaving JUMP does not
        // touch it. It has to be off before the movers start again.
        navObstacle->SetEnabled(false);
        ContinueMovers();
        break;
    case JUMP:
        // JumpTo comes first because it works out the duration used below. The body stays on the
        // ground until the jump animation fires its JumpStart event.
        jumpAction->JumpTo(jumpTarget_);
        anim->SetBool("Jump", true);
        // The animator receives the inverse of the flight time, so a flight of 1.25 s gives 0.8
        // and a longer flight gives a smaller value.
        anim->SetFloat("JumpDuration", 1 / jumpAction->duration);
        break;
    case DEAD:
        zombieHealth->Die();
        break;
    case IDLE:
    case ATTACK:
    case BEHIT:
        // A zombie that stands still becomes an obstacle for the others to walk round; LeaveState
        // takes it away again.
        navObstacle->SetEnabled(true);
        break;
    default:
        break;
    }
}

} // namespace Grimhollow
