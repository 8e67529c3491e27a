#pragma once

namespace Grimhollow {

/// The result screen.
class BattleResultMenu {
public:
    /// True when the player left without the rewarded bonus.
    static inline bool isSkipClick = false;
};

} // namespace Grimhollow
