#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Grimhollow {

class Zombie;

/// One pooled zombie.
struct ZombieData {
    engine::Ref<engine::GameObject> model;
    bool isAvailable = true;
    engine::Ref<Zombie> zombie;
};

/// The pool of one zombie kind, made once and reused; the next search starts after the last one taken.
class ZombieCache {
public:
    std::vector<ZombieData> cacheZombie;
    int currentZombieIndex = 0;

    /// The first Available zombie from the search start, activated; when none is free, the last one
    /// looked at is taken over anyway, so a kind never has more than its pool's size in play.
    ZombieData* RespawnZombieFromPool();
    /// Every zombie in play goes back to the pool.
    void Reset();
    /// Appends the zombies out of the pool and counts them, and the Live ones among them.
    void CheckZombieActive(std::vector<Zombie*>& list, int& active, int& alive) const;
};

} // namespace Grimhollow
