#pragma once

#include "battle/wave/IResetable.h"
#include "battle/zombie/TargetPoint.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Grimhollow {

class Player;
class Zombie;

/// Hands out walk targets and ranks the booked zombies by distance, giving the nearest the attack
/// slots placed round the player.
class AttackPointManager : public engine::Component, public IResetable {
public:
    static constexpr float RankingInterval = 0.5f; ///< seconds between two rankings

    engine::Ref<Player> player;
    int Amount = 4;     ///< slots of the first ring
    int Inc = 2;        ///< slots added per further ring
    float Distance = 2; ///< metres between rings
    float time = 0;
    std::vector<engine::Ref<engine::Transform>> attackPoints;
    std::vector<engine::Ref<Zombie>> attackZombies;
    std::vector<engine::Ref<Zombie>> sortedZombies;

    /// Books a zombie for the ranking; booking twice changes nothing.
    void BookTicket(Zombie& zombie);
    /// The player to walk to in the normal mode, this manager in the goldrush mode.
    TargetPoint ClaimAvailableTargetPoint();
    glm::vec3 GetTargetPoint(Zombie& z);
    /// The slot `z` holds, else the first free one given to it, else -1.
    int AddAttack(Zombie& z);
    void CleanInactiveZombies();
    void Reset(ResetMode mode) override;
    const std::vector<engine::Ref<Zombie>>& Booked() const { return zombies_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Rank();

    std::vector<engine::Ref<Zombie>> zombies_; ///< a set, kept as a vector: tens of zombies, no allocation
};

} // namespace Grimhollow
