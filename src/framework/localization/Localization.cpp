/*
 * Builds a language table from JSON bytes and writes its rows back as JSON text. The resource
 * reader parses the bytes and hands them to the table, whose rows are filled by
 * LocalizationData::Read.
 */
#include "framework/localization/Localization.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::Localization, "Tolvane.Localization")

namespace Tolvane {

void LocalizationData::Read(const engine::TableRow& source, LocalizationData& row) {
    source.Read("Key", row.Key);
    // Values and Context may be absent from a row; look-ups answer with the key when Values is
    // empty.
    source.ReadOptional("Values", row.Values);
    source.ReadOptional("Context", row.Context);
}

void to_json(nlohmann::json& json, const LocalizationData& row) {
    json = {{"Key", row.Key}, {"Values", row.Values}, {"Context", row.Context}};
}

std::string Localization::ToJson() const {
    // Each row is converted through to_json above, which the library finds by the row's namespace.
    return nlohmann::json(dataArray).dump();
}

std::shared_ptr<Localization> ResourceReader<Localization>::Read(std::string_view bytes,
                                                                 const std::string& source) {
    auto table = std::make_shared<Localization>();
    table->DataSource = source;
    table->Read(engine::JsonTable::Parse(bytes, source));
    return table;
}

} // namespace Tolvane
