#pragma once

#include "framework/config/ConfigTable.h"

#include <map>
#include <string>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One key of the user-data store and whether it is saved on the device.
struct ConfigPropertyData {
    std::string Key;
    std::string DataType; ///< "int", "long", "float", "string" or "bool"
    int Device = 0;       ///< above 0: saved on the device
    int Cloud = 0;        ///< carried, read by nothing

    static void Read(const engine::TableRow& source, ConfigPropertyData& row);
    bool operator==(const ConfigPropertyData&) const = default;
};

/// The saved-property table: which store keys the local save writes through.
class ConfigProperty : public ConfigTable<ConfigProperty, ConfigPropertyData> {
public:
    std::map<std::string, const ConfigPropertyData*> Index_Key;

    const char* DataType() const override { return "Tolvane.ConfigPropertyData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_Key, &ConfigPropertyData::Key); }

protected:
    std::optional<std::string> IndexKey(const ConfigPropertyData& row) const override { return row.Key; }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::ConfigProperty)
