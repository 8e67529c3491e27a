#pragma once

namespace Grimhollow {

/// How a wave reset moves the wave index.
enum class ResetMode { RETRY = 0, NEXT_LEVEL = 1, PUSH_BACK = 2, RESET_GAME = 3 };

} // namespace Grimhollow
