/*
 * Defines a table of name and text pairs together with an index that finds a row by its field
 * name. The table holds the rows; the index is a second view of them.
 */
#pragma once

#include "framework/config/ConfigTable.h"

#include <map>
#include <string>

namespace engine {
class TableRow;
}

namespace Tolvane::Tracking {

/// One setting: a field name and its text.
struct TrackingConfigData {
    std::string FieldName;
    std::string FieldValue;

    static void Read(const engine::TableRow& source, TrackingConfigData& row);
    bool operator==(const TrackingConfigData&) const = default;
};

/// The analytics settings: the services' switches ("UseFirebaseTracking", "UseAppsFlyerTracking") and ids.
class TrackingConfig : public ConfigTable<TrackingConfig, TrackingConfigData> {
public:
    // Holds pointers to rows, not copies, so an entry is good only while its row stays in place;
    // BuildIndexers fills it.
    std::map<std::string, const TrackingConfigData*> Index_FieldName;

    const char* DataType() const override { return "Tolvane.Tracking.TrackingConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_FieldName, &TrackingConfigData::FieldName); }

protected:
    std::optional<std::string> IndexKey(const TrackingConfigData& row) const override {
        return row.FieldName;
    }
};

} // namespace Tolvane::Tracking

TOLVANE_DECLARE_TYPE(Tolvane::Tracking::TrackingConfig)
