/*
 * Copies the scene's three point lists into the spawner and then calls PrepareZombies; the copies
 * come first because the spawn list is built from them.
 */
#include "battle/spawn/SpawnPointCollection.h"

#include "battle/spawn/SpawnZombies.h"
#include "engine/core/Log.h"

namespace Grimhollow {

void SpawnPointCollection::OnStart() {
    SpawnZombies* spawner = SpawnZombies::Instance();
    if (spawner == nullptr) {
        engine::Log::Error("SpawnPointCollection: no spawner in the loaded scenes");
        return;
    }
    spawner->posSpawnStart = spawnPoints;
    spawner->posBossSpawnStart = spawnPointsBoss;
    spawner->posBossPathsMove = spawnPointsBossMove;
    spawner->PrepareZombies();
}

} // namespace Grimhollow
