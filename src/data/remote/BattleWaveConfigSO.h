#pragma once

#include "data/tables/BattleWaveConfig.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Grimhollow::Config {

/// The normal-mode day table as remote values may replace it: `data` is the table the game batch made
/// its instance, so replacing its rows changes the days every reader sees.
struct BattleWaveConfigSO {
    std::shared_ptr<Tolvane::BattleWaveConfig> data;
    std::string json; ///< authoring scratch text

    /// Bound to the game batch's day table (once it is loaded).
    static BattleWaveConfigSO& Builtin();

    /// The rows as a JSON array of objects with the 24 fields.
    std::string ToJSON() const;
    void ImportJSON();
    /// Every field of every row zero or empty; the row count stays.
    void Clear();

    /// Rows read from a JSON array of day objects; bad fields are reported by row and field and counted
    /// in `errors`. Throws when the text is not a JSON array of objects.
    static std::vector<Tolvane::BattleWaveConfigData> ParseRows(std::string_view text, int& errors);
};

} // namespace Grimhollow::Config
