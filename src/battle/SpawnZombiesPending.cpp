// TEMPORARY: the battle developer replaces this file with the spawner.
#include "battle/SpawnZombies.h"

namespace Grimhollow {

void SpawnZombies::Pause() {
    paused_ = true;
}

void SpawnZombies::Resume() {
    paused_ = false;
}

void SpawnZombies::Reset(ResetMode) {
    paused_ = false;
}

} // namespace Grimhollow
