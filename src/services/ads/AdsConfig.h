#pragma once

#include "framework/config/ConfigTable.h"

#include <map>
#include <string>

namespace engine {
class TableRow;
}

namespace Tolvane::Ads {

/// One setting: a field name and its text.
struct AdsConfigData {
    std::string FieldName;
    std::string FieldValue;

    static void Read(const engine::TableRow& source, AdsConfigData& row);
    bool operator==(const AdsConfigData&) const = default;
};

/// The ads settings: "IronSourceAppKey" and the daily caps "DailyVideoCap" and "DailyInterstitialCap".
class AdsConfig : public ConfigTable<AdsConfig, AdsConfigData> {
public:
    std::map<std::string, const AdsConfigData*> Index_FieldName;

    const char* DataType() const override { return "Tolvane.Ads.AdsConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_FieldName, &AdsConfigData::FieldName); }

protected:
    std::optional<std::string> IndexKey(const AdsConfigData& row) const override { return row.FieldName; }
};

} // namespace Tolvane::Ads

TOLVANE_DECLARE_TYPE(Tolvane::Ads::AdsConfig)
