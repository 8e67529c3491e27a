#pragma once

#include "framework/singletons/GlobalReference.h"

#include <vector>

namespace Grimhollow {

class Zombie;

/// The zombie health bars over the battle.
class HPBarManager : public Tolvane::GlobalReference<HPBarManager> {
public:
    /// One bar a zombie in play, shown while it is hurt and alive; called by the spawner every frame.
    void UpdateZombieHPBar(const std::vector<Zombie*>& activeZombies);
};

} // namespace Grimhollow
