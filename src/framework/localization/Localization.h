#pragma once

#include "framework/config/ConfigTable.h"
#include "framework/resources/TextAsset.h"

#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One text of a language table: the key, its values (the first is the text) and a message context.
struct LocalizationData {
    std::string Key;
    std::vector<std::string> Values;
    std::string Context;

    static void Read(const engine::TableRow& source, LocalizationData& row);
    bool operator==(const LocalizationData&) const = default;
};

/// The framework's text table of one language, "languages/<code>.json", one row a line.
class Localization : public ConfigTable<Localization, LocalizationData> {
public:
    OrderedGroup<std::string, LocalizationData> Group_Key;

    const char* DataType() const override { return "Tolvane.LocalizationData"; }
    std::string ToJson() const override;
    void BuildGroups() override { BuildGroup(Group_Key, &LocalizationData::Key); }
};

template <>
struct ResourceReader<Localization> {
    static std::shared_ptr<Localization> Read(std::string_view bytes, const std::string& source);
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::Localization)
