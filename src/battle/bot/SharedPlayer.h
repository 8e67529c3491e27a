#pragma once

#include "engine/behaviour/Shared.h"
#include "engine/core/Ref.h"

namespace Grimhollow {

class Player;

/// A tree variable holding the player, which every bot task reads.
using SharedPlayer = engine::Shared<engine::Ref<Player>>;

} // namespace Grimhollow
