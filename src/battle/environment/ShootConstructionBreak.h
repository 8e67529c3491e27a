#pragma once

#include "battle/environment/BreakablePieces.h"
#include "battle/wave/IResetable.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Grimhollow {

/// The loose pieces of a place's breakable buildings: every rigid body under `building`. A shot or a
/// blast near a standing piece knocks it loose with an explosion force; a piece that has fallen for
/// `maxFallingTime` goes to sleep out of the simulation; every wave reset stands all pieces up again.
class ShootConstructionBreak : public engine::Component, public IResetable {
public:
    /// The last one created: the loaded place's.
    static ShootConstructionBreak* Instance() { return instance_.Get(); }
    /// Where a sleeping piece is parked, out of every view.
    static constexpr glm::vec3 SleepPosition{0, 0, -10};
    static constexpr float UpwardsModifier = 3;

    float maxFallingTime = 5;   ///< seconds a piece falls before it sleeps
    float explosionForce = 500; ///< push given to a piece that starts falling
    float explosionRadius = 1;  ///< metres: the reach of a gun hit
    engine::Ref<engine::Transform> building;
    std::vector<BreakablePieces> breakablePieces;
    std::vector<BreakablePieces*> livingPieces;
    std::vector<BreakablePieces*> fallingPieces;

    void CheckHit(glm::vec3 hitPoint) { CheckHit(hitPoint, explosionRadius); }
    /// Every standing or falling piece whose body lies closer than `radius` to the hit starts falling.
    void CheckHit(glm::vec3 hitPoint, float radius);
    void Reset(ResetMode mode) override;
    void RestoreConstructions();
    void UpdateFallingTime();
    void StartFalling(BreakablePieces& piece, glm::vec3 hitPoint, float radius);
    static void GoToSleep(BreakablePieces& piece);
    void CollectBreakablePieces();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::RoutineHandle sleepCheck_;
    static inline engine::Ref<ShootConstructionBreak> instance_;
};

} // namespace Grimhollow
