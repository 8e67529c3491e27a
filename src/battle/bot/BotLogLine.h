#pragma once

#include <string>
#include <vector>

namespace Grimhollow {

/// The cells of one battle line of the bot's log, read from the battle's end state.
class BotLogLine {
public:
    /// The 21 cells for `result` ("Win" or "Lose"): a win has "0" for the zombies' health, a loss "0"
    /// for the player's.
    static std::vector<std::string> Cells(const std::string& result);
    /// The separator line that opens a block of the log.
    static std::string Separator();
    /// Seconds as "minutes:seconds" without leading zeros; whole hours are dropped.
    static std::string PlayingTime(float seconds);
    /// Local time the way a phone set to US English shows it: "3/5/2026 2:07:09 PM".
    static std::string Date();
};

} // namespace Grimhollow
