#pragma once

#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// Which user values a structured log event carries.
struct ConfigLogData {
    std::string Key; ///< an event name, or "BASE_INFO" for every event
    int Console = 0; ///< above 0: the console service means to print it (every event is printed)
    int Facebook = 0;
    int Google = 0;
    int DeltaDNA = 0;
    std::vector<std::string> Infos; ///< user-data keys attached to the event

    static void Read(const engine::TableRow& source, ConfigLogData& row);
    bool operator==(const ConfigLogData&) const = default;
};

class ConfigLog : public ConfigTable<ConfigLog, ConfigLogData> {
public:
    std::map<std::string, const ConfigLogData*> Index_Key;

    const char* DataType() const override { return "Tolvane.ConfigLogData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_Key, &ConfigLogData::Key); }

protected:
    std::optional<std::string> IndexKey(const ConfigLogData& row) const override { return row.Key; }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::ConfigLog)
