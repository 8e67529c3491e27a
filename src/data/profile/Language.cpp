/*
 * Picks the text language from a device locale and saves it by number. FromLocale normalises the
 * locale, cuts it down to its language code and looks that up in the same table that supplies the
 * names; Chinese takes a separate path that needs the whole locale.
 */
#include "data/profile/Language.h"

#include "data/profile/RecordJson.h"
#include "framework/context/TypeInfoDefine.h"

#include <array>
#include <cstdlib>

TOLVANE_DEFINE_RECORD_TYPE(Language, "Language")

namespace {

using L = Language::ELocalizationLanguage;

// Indexed by the enumeration's value, so the order must match it. FromLocale also compares these
// entries with lower-case language codes.
constexpr std::array<const char*, Language::MemberCount> Names = {
    "de", "en", "es", "fr", "id", "it", "ja", "ko", "pt", "ru", "th", "tr", "vi", "zh_Hans", "zh_Hant"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char matters: std::tolower is undefined for negative values, which
        // a plain char may hold for non-ASCII bytes.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Chinese is told apart by script when the locale names one, else by region.
L Chinese(const std::string& locale) {
    bool traditional = locale.find("hant") != std::string::npos || locale.find("_tw") != std::string::npos ||
                       locale.find("_hk") != std::string::npos || locale.find("_mo") != std::string::npos;
    return traditional ? L::zh_Hant : L::zh_Hans;
}

} // namespace

Language::ELocalizationLanguage Language::FromLocale(std::string_view locale) {
    std::string lower = Lower(locale);
    // Makes "zh-Hant" and "zh_Hant" alike, so that Chinese only has to search for underscores.
    // "pt-BR" becomes "pt_br" and yields the code "pt".
    std::replace(lower.begin(), lower.end(), '-', '_');
    std::string code = lower.substr(0, lower.find_first_of("_.@"));
    if (code == "zh") {
        return Chinese(lower);
    }
    static constexpr L Offered[] = {L::de, L::es, L::fr, L::id, L::it, L::ja,
                                    L::ko, L::pt, L::ru, L::th, L::tr};
    for (L offered : Offered) {
        if (code == Names[static_cast<int>(offered)]) {
            return offered;
        }
    }
    // English is not in Offered because it is the fallback anyway; "C" ends up here too.
    return L::en;
}

std::string& Language::DeviceLocale() {
    // The environment is read once, on the first call; later calls return the same string, so a
    // replacement written through the reference stays. An empty variable counts as unset.
    static std::string locale = [] {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
                return std::string(value);
            }
        }
        return std::string("en_US");
    }();
    return locale;
}

std::string Language::NameOf(ELocalizationLanguage language) {
    int index = static_cast<int>(language);
    return index >= 0 && index < MemberCount ? Names[index] : std::to_string(index);
}

void to_json(nlohmann::ordered_json& json, const Language& language) {
    json = {{"language", static_cast<int>(language.language)},
            {"TotalLanguageCount", language.TotalLanguageCount()}};
}

void from_json(const nlohmann::json& json, Language& language) {
    int value = static_cast<int>(language.language);
    Grimhollow::detail::ReadMember(json, "language", value);
    // The number is not checked against the enumeration; NameOf copes with one outside it. Saved
    // numbers also mean that reordering the members would change the language of existing
    // profiles.
    language.language = static_cast<Language::ELocalizationLanguage>(value);
    int count = language.TotalLanguageCount();
    Grimhollow::detail::ReadMember(json, "TotalLanguageCount", count);
    language.TotalLanguageCount(count);
}
