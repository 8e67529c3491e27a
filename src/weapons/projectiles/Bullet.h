#pragma once

#include "weapons/mechanism/ShootingMechanism.h"

#include <cstdint>

namespace Grimhollow {

/// What a launched projectile carries from its shot.
struct Bullet {
    int damage = 0;
    glm::vec3 direction{0, 0, 1};
    glm::vec3 spawnPoint{0};
    std::uint32_t targetMask = 0;
    ShootingMechanism::Impact impact;
};

} // namespace Grimhollow
