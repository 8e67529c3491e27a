#pragma once

#include "data/profile/Language.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ultility::Localization {

/// Which of a text's count forms a count takes in a language, 0 the first. A text lists its forms
/// separated by "|" in the order the language's grammar ranks them: English "{0} day|{0} days",
/// Russian "{0} день|{0} дня|{0} дней", Japanese the one form "{0}日".
int CountForm(::Language::ELocalizationLanguage language, std::int64_t count);

/// The form of `forms` that `count` takes, with "{0}" replaced by the count. A text with fewer forms than
/// the language ranks uses its last one.
std::string CountText(std::string_view forms, ::Language::ELocalizationLanguage language, std::int64_t count);

/// Time left as a player reads a countdown: whole days by `dayForms`, then hours, minutes and seconds
/// ("13 days 05:04:03"); under a day the clock alone. Negative time reads as none left.
std::string TimeLeftText(std::string_view dayForms, ::Language::ELocalizationLanguage language,
                         std::int64_t seconds);

} // namespace Ultility::Localization
