#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Grimhollow {

class ExplosiveBarrel;
class LighttingEffect;
class Zombie;

/// Builds the lightning's chain from where it strikes: each jump goes from the last struck target to
/// the nearest unstruck live zombie or unexploded barrel within `findRadius`, up to `spreadingLimit`
/// targets; every target in the chain is struck and a bolt drawn between consecutive ones.
class LightningManager : public engine::Component {
public:
    static constexpr int MaxBolts = 16; ///< bolts alive at once; more than two full chains

    struct ShootableInfo {
        engine::Ref<Zombie> zombie;
        engine::Ref<ExplosiveBarrel> barrel;
        engine::Ref<engine::Transform> hitPoint;
    };

    float findRadius = 10; ///< metres of the longest jump
    int damage = 0;
    int spreadingLimit = 3;
    std::vector<ShootableInfo> shootableObjects;
    std::vector<ShootableInfo> hitObjects;
    glm::vec3 killingCenter{0};
    glm::vec3 lastPoint{0};
    /// The bolts, made hidden beforehand and reused in turn.
    std::array<engine::Ref<LighttingEffect>, MaxBolts> bolts;
    engine::Ref<engine::ParticleSystem> bloodEffect; ///< thrown where each struck zombie is hit

    void SpawnWithPoints(glm::vec3 center, bool spreading);
    static engine::Transform& FindHitPoint(Zombie& zombie);

private:
    void BuildShootableList();
    void BuildHitChain();
    void DestroyTargets();
    void AttachLightningBolts();
    bool ExtractNearestTarget(ShootableInfo& nearest);
    void AttachLightningBolt(glm::vec3 from, glm::vec3 to, bool big);

    int nextBolt_ = 0;
};

} // namespace Grimhollow
