#pragma once

#include "battle/wave/IResetable.h"
#include "battle/zombie/TargetPoint.h"
#include "battle/zombie/WalkerSteps.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Grimhollow {

class AttackPointManager;
class Zombie;

/// Walks an ordinary zombie of the normal mode to the player over the navigation mesh while its state
/// machine is in MOVE. The agent plans; the walk clip's motion moves the body (CharacterMovement).
class ZombieMovement : public engine::Component, public IResetable {
public:
    static constexpr int MovingSpeedKeyHash = WalkerSteps::MovingSpeedKeyHash;
    static constexpr int OffsetKeyHash = WalkerSteps::OffsetKeyHash;
    static constexpr float NoTargetDistance = 1000; ///< metres reported while there is nothing to walk to
    static constexpr float StrayDistance = 25; ///< metres from the player beyond which a zombie is put back
    static constexpr float AnimOffsetStep = WalkerSteps::AnimOffsetStep;
    static inline float currentAnimOffset = 0;

    engine::Ref<AttackPointManager> attackPointManager;
    float speed = 0; ///< m/s
    engine::Ref<Zombie> zombie;
    std::optional<TargetPoint> targetPoint;
    int ticket = 0;
    float BaseSpeed = 1;
    float DistanceToAttackPointManager = 0;
    float refreshTime = 0;
    glm::vec3 stopPoint{0};
    engine::NavMeshPath path;
    float LastSpeed = 0;

    void FindMovingPoint();
    void PauseMoving(bool stop);
    void ContinueMoving();
    void DisbandMoving();
    void Reset(ResetMode mode) override;
    void ReleaseTargetPoint() { targetPoint.reset(); }
    /// Metres along the ground to the target, NoTargetDistance without one.
    float distanceToTarget() const;
    bool IsTargetReached(float range) const { return range >= distanceToTarget(); }
    bool IsStopPointReach(float range) const;
    void SetupMoveSpeed();

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    bool Walk();
};

} // namespace Grimhollow
