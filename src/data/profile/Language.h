#pragma once

#include "framework/context/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

/// The game's text language (profile key "LanguageSelected").
struct Language {
    /// Column order of the text sheet. `vi` has a column but is never offered or loaded.
    enum class ELocalizationLanguage {
        de = 0,
        en = 1,
        es = 2,
        fr = 3,
        id = 4,
        it = 5,
        ja = 6,
        ko = 7,
        pt = 8,
        ru = 9,
        th = 10,
        tr = 11,
        vi = 12,
        zh_Hans = 13,
        zh_Hant = 14
    };
    static constexpr int MemberCount = 15;

    ELocalizationLanguage language = ELocalizationLanguage::en;

    int TotalLanguageCount() const { return totalLanguageCount_; }
    void TotalLanguageCount(int count) { totalLanguageCount_ = count; }

    /// The profile language for a device locale such as "ja_JP", "pt_BR.UTF-8" or "zh_TW": English for any
    /// language the game does not offer, Vietnamese included.
    static ELocalizationLanguage FromLocale(std::string_view locale);
    /// The device's locale: by default the first of LC_ALL, LC_MESSAGES and LANG that is set. The app may
    /// replace it (the journey runner's --locale) before the profile is set up.
    static std::string& DeviceLocale();
    /// The enumeration member's name ("zh_Hans"), or the number for a value outside it.
    static std::string NameOf(ELocalizationLanguage language);

private:
    int totalLanguageCount_ = MemberCount;
};

void to_json(nlohmann::ordered_json& json, const Language& language);
void from_json(const nlohmann::json& json, Language& language);

TOLVANE_DECLARE_TYPE(Language)
