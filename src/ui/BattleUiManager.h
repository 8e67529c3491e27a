#pragma once

#include <string>

namespace Grimhollow {

/// The screen manager of the whole game.
class BattleUiManager {
public:
    /// The screen shown now and the one before it; empty at start.
    static inline std::string CurrentScreen;
    static inline std::string PrevScreen;
};

} // namespace Grimhollow
