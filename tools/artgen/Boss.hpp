#pragma once
#include "Model.hpp"
#include "Rig.hpp"
#include "Zombie.hpp"
#include <vector>

namespace artgen {

/// A boss: a zombie body built large, with its own clips (throws, leaps, the hole) and hand props.
struct BossKind {
    ZombieKind body;
    bool male = false;
};

std::vector<BossKind> BossKinds();
Model BuildBoss(const BossKind& kind);
/// Every clip the boss animator plays, each with the events the boss's code listens for.
void AddBossClips(Model& model, const Rig& rig, const BossKind& kind);

/// What bosses hold and throw; each model's origin is where a hand grips it.
Model HamLegModel();
Model HamLegBarrelModel();
Model BossBarrelModel();

} // namespace artgen
