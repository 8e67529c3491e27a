/*
 * Reads the table's rows and writes them back as JSON under the same field names.
 */
#include "framework/save/ConfigProperty.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::ConfigProperty, "Tolvane.ConfigProperty")

namespace Tolvane {

void ConfigPropertyData::Read(const engine::TableRow& source, ConfigPropertyData& row) {
    source.Read("Key", row.Key);
    source.Read("DataType", row.DataType);
    source.Read("Device", row.Device);
    // Cloud is the one field a row may leave out.
    source.ReadOptional("Cloud", row.Cloud);
}

// nlohmann::json finds this by argument lookup when ToJson converts the rows, so it must stay in
// the row type's namespace.
void to_json(nlohmann::json& json, const ConfigPropertyData& row) {
    json = {{"Key", row.Key}, {"DataType", row.DataType}, {"Device", row.Device}, {"Cloud", row.Cloud}};
}

std::string ConfigProperty::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
