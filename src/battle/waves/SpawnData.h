#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace Grimhollow {

class SpawnPointControl;

/// One slot of a wave's prepared spawn list, in the order the zombies appear.
struct SpawnData {
    int ZombieType = 0; ///< 1-based: 1 to 7 zombies, 8 the female boss, 9 the male boss
    float HpScale = 0;
    int Attack = 0;
    float Speed = 0;
    int Hp = 0;
    std::int64_t Gold = 0;
    glm::vec3 SpawnPos{0};
    int SpawnType = 0; ///< entrance: 0 awakening, 1 normal, other values none
    bool isInHole = false;
    bool isSummond = false;
    int indexPostionOfBoss = 0;
    SpawnPointControl* spawnPoint = nullptr; ///< lives with the environment scene

    bool IsBoss() const { return ZombieType == 8 || ZombieType == 9; }
};

} // namespace Grimhollow
