#pragma once

#include <string_view>

namespace Grimhollow::Config {

struct BattleWaveConfigSO;

/// Puts remote day rows into the day table. The remote-configuration manager holds every record in force
/// in its text form; the day rows are the one record the game reads from a table, so the data layer
/// copies them there, after holding them to the day table's own rules.
class RemoteConfigApply {
public:
    /// Replaces the day rows when the text is a complete, valid table at least as long as the shipped one;
    /// otherwise logs why and leaves the rows in force. Returns whether the rows were taken.
    static bool BattleWave(std::string_view text, BattleWaveConfigSO& asset);
};

} // namespace Grimhollow::Config
