#pragma once

#include "data/profile/Language.h"

#include <memory>
#include <string>
#include <vector>

namespace Ultility::Localization {

/// The game's text sheet: a row per key with the text in every language column, in sheet order. Not the
/// framework's own text table Tolvane::LocalizationData.
struct LocalizationData {
    struct Item {
        std::string key, de, en, es, fr, id, it, ja, ko, pt, ru, th, tr, vi, zh_Hans, zh_Hant;

        /// The column of a language; null for one outside the enumeration.
        const std::string* Text(::Language::ELocalizationLanguage language) const;
    };

    std::vector<Item> ArrItems;

    static constexpr const char* ResourcePath = "Configs/LanguageLocalization_v1.0.1.json";
    /// The shipped sheet, loaded once; null (logged by the loader) when it is missing.
    static std::shared_ptr<LocalizationData> Load();
};

} // namespace Ultility::Localization
