#pragma once

#include "battle/wave/IResetable.h"
#include "battle/zombie/TargetPoint.h"
#include "battle/zombie/WalkerSteps.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"
#include "framework/context/ContextProperty.h"

#include <glm/vec3.hpp>

#include <optional>

namespace engine {
class NavMeshAgent;
}

namespace Grimhollow {

class CharacterMovement;
class Zombie;

/// Walks a goldrush zombie from its spawn point to that point's exit, past the player, and takes it out
/// of the battle there. It never claims an attack point, so the zombie's normal mover has no target and
/// its state machine never attacks; hits and jumps still interrupt the walk.
class ZombieEndlessMovement : public engine::Component, public IResetable {
public:
    static constexpr int MovingSpeedKeyHash = WalkerSteps::MovingSpeedKeyHash;
    static constexpr int OffsetKeyHash = WalkerSteps::OffsetKeyHash;
    static constexpr float NoTargetDistance = 1000; ///< metres reported while there is nothing to walk to
    static constexpr float ExitRange = 1;           ///< metres from the exit at which the zombie leaves
    static constexpr float AnimOffsetStep = WalkerSteps::AnimOffsetStep;
    /// This mover's own counter, apart from the normal mover's.
    static inline float currentAnimOffset = 0;

    engine::Ref<engine::Transform> _destination;
    engine::Ref<Zombie> _zombie;
    float speed = 0; ///< m/s
    std::optional<TargetPoint> targetPoint;
    int ticket = 0;
    float BaseSpeed = 1;
    float DistanceToAttackPointManager = 0; ///< here: metres to the exit
    float refreshTime = 0;
    glm::vec3 stopPoint{0};
    engine::NavMeshPath path;
    float LastSpeed = 0;

    /// The speed and the next walk-cycle offset; at start and at every respawn.
    void SetupMoveSpeed();
    /// `speed` from `BaseSpeed` and the goldrush row's scale: the spawner calls it after writing BaseSpeed.
    void RefreshSpeed();
    void FindMovingPoint();
    void PauseMoving(bool stop);
    void ContinueMoving();
    void DisbandMoving();
    void ReleaseTargetPoint() { targetPoint.reset(); }
    void Reset(ResetMode mode) override;
    float distanceToTarget() const;
    bool IsTargetReached(float range) const { return range >= distanceToTarget(); }
    bool IsStopPointReach(float range) const;
    void UpdateMoveAnimBlending();

    CharacterMovement* movement() const;
    engine::NavMeshAgent* _agent() const;
    engine::Animator* _anim() const;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Leave();

    bool walking_ = false; // the last frame walked: a new walk (after a hit or a jump) plans at once
    Tolvane::ContextProperty<int> zombieKilledInWave_{"ZombieKilledInWave"};
};

} // namespace Grimhollow
