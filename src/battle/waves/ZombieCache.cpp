/*
 * Reuses the zombies of one kind instead of making new ones. A zombie's own state is what marks it
 * as taken: the search passes over whatever is not Available, and the entry it returns stays free
 * until the caller respawns its zombie. Resetting sends the busy ones home through their health
 * component.
 */
#include "battle/waves/ZombieCache.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

ZombieData* ZombieCache::RespawnZombieFromPool() {
    int size = static_cast<int>(cacheZombie.size());
    if (size == 0) {
        return nullptr;
    }
    int index = 0;
    // The search begins at the entry taken last and wraps round: with 3 entries and start 1 it
    // looks at 1, 2, 0. An empty pool has already returned, so the modulo never divides by zero.
    for (int i = 0; i < size; ++i) {
        index = (currentZombieIndex + i) % size;
        if (cacheZombie[index].zombie &&
            cacheZombie[index].zombie->zombieState == Zombie::ZombieState::Available) {
            break;
        }
    }
    ZombieData& entry = cacheZombie[index];
    if (entry.model) {
        entry.model->SetActive(true);
    }
    currentZombieIndex = index;
    return &entry;
}

void ZombieCache::Reset() {
    currentZombieIndex = 0;
    for (ZombieData& entry : cacheZombie) {
        if (entry.zombie && entry.zombie->zombieState != Zombie::ZombieState::Available) {
            if (entry.zombie->zombieHealth) {
                entry.zombie->zombieHealth->Despawn();
            }
        }
    }
}

void ZombieCache::CheckZombieActive(std::vector<Zombie*>& list, int& active, int& alive) const {
    for (const ZombieData& entry : cacheZombie) {
        if (!entry.zombie || entry.zombie->zombieState == Zombie::ZombieState::Available) {
            continue;
        }
        // The list and both counters are added to, not cleared, so one caller can sum several
        // pools. A Dead zombie counts as active but not as alive.
        list.push_back(entry.zombie.Get());
        ++active;
        if (entry.zombie->zombieState == Zombie::ZombieState::Live) {
            ++alive;
        }
    }
}

} // namespace Grimhollow
