/*
 * Reads single settings from the AdsConfig table, turning a missing one into a fallback: 0 for a
 * cap, empty text for the key. Both functions ask for the table at each call and keep nothing
 * between calls.
 */
#include "services/ads/AdsCap.h"

#include "engine/core/Log.h"
#include "framework/app/AppSettings.h"
#include "framework/context/ContextProperty.h"
#include "services/ads/AdsConfig.h"
#include "services/tracking/ConfigExtension.h"

#include <charconv>

namespace Tolvane::Ads {

int ReadDailyCap(const std::string& fieldName) {
    ContextProperty<AdsConfig> config;
    auto table = config.Value();
    if (!table) {
        engine::Log::Error("No AdsConfig table; {} counts as 0", fieldName);
        return 0;
    }
    try {
        // An absent field arrives as std::out_of_range and is handled below.
        const std::string& text = ConfigExtension::GetFieldValue(*table, fieldName);
        int cap = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cap);
        // The whole text must be used up: "20" gives 20, while "20.5", "20 " and empty text count
        // as 0.
        if (error == std::errc() && end == text.data() + text.size()) {
            return cap;
        }
        engine::Log::Error("AdsConfig {}: \"{}\" is not a whole number; it counts as 0", fieldName, text);
    } catch (const std::out_of_range& missing) {
        engine::Log::Error("{}; it counts as 0", missing.what());
    }
    return 0;
}

std::string ReadAppKey() {
    // A key in the settings wins, and the table is then not consulted.
    if (!AppSettings::adsAppKey.empty()) {
        return AppSettings::adsAppKey;
    }
    ContextProperty<AdsConfig> config;
    auto table = config.Value();
    if (!table) {
        return {};
    }
    auto found = table->Index_FieldName.find("IronSourceAppKey");
    return found == table->Index_FieldName.end() ? std::string() : found->second->FieldValue;
}

} // namespace Tolvane::Ads
