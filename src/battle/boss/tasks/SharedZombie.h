#pragma once

#include "engine/behaviour/Shared.h"
#include "engine/core/Ref.h"

namespace Grimhollow {

class Zombie;

/// A tree variable holding a zombie: how a boss tree's tasks reach their boss.
using SharedZombie = engine::Shared<engine::Ref<Zombie>>;

} // namespace Grimhollow
