/*
 * Reads the text sheet from its JSON table into one row object per key and picks a row's text by
 * language. One array of member pointers, indexed by the language's number, serves both the
 * filling and the look-up, so the two share one column order. Load hands Read to the resource
 * cache as its loader.
 */
#include "data/texts/LocalizationData.h"

#include "engine/assets/JsonTable.h"

namespace Ultility::Localization {
namespace {

using L = ::Language::ELocalizationLanguage;

// Column members in enumeration order, so that a language's number picks its column.
constexpr std::string LocalizationData::Item::*Columns[] = {
    &LocalizationData::Item::de, &LocalizationData::Item::en,      &LocalizationData::Item::es,
    &LocalizationData::Item::fr, &LocalizationData::Item::id,      &LocalizationData::Item::it,
    &LocalizationData::Item::ja, &LocalizationData::Item::ko,      &LocalizationData::Item::pt,
    &LocalizationData::Item::ru, &LocalizationData::Item::th,      &LocalizationData::Item::tr,
    &LocalizationData::Item::vi, &LocalizationData::Item::zh_Hans, &LocalizationData::Item::zh_Hant};

std::shared_ptr<LocalizationData> Read(const std::filesystem::path& file) {
    auto table = engine::JsonTable::ReadFile(file);
    // A failed read gives null, which Localization tests for before it builds its dictionary.
    if (!table) {
        return nullptr;
    }
    auto data = std::make_shared<LocalizationData>();
    for (engine::TableRow source : *table) {
        LocalizationData::Item item;
        source.Read("key", item.key);
        for (int language = 0; language < ::Language::MemberCount; ++language) {
            // An empty column is allowed here; the content check holds the shipped sheet to full rows.
            source.ReadOptional(::Language::NameOf(static_cast<L>(language)), item.*Columns[language]);
        }
        // Sheet order matters: of two rows with the same key, the dictionary keeps the earlier.
        data->ArrItems.push_back(std::move(item));
    }
    return data;
}

} // namespace

const std::string* LocalizationData::Item::Text(L language) const {
    // The result points into this row, so it is valid only while the row lives.
    int index = static_cast<int>(language);
    return index >= 0 && index < ::Language::MemberCount ? &(this->*Columns[index]) : nullptr;
}

std::shared_ptr<LocalizationData> LocalizationData::Load() {
    return engine::Resources::Cached<LocalizationData>(ResourcePath, "texts", Read);
}

} // namespace Ultility::Localization
