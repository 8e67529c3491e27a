/*
 * Builds texts whose wording depends on a number. CountForm picks a plural form for the language,
 * CountText takes that form from a bar-separated list and puts the number in, and TimeLeftText
 * uses it for the days before a clock.
 */
#include "data/texts/CountText.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Ultility::Localization {

using L = ::Language::ELocalizationLanguage;

int CountForm(L language, std::int64_t count) {
    // Unsigned, so that the most negative count has a size too.
    std::uint64_t n = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    switch (language) {
    case L::de:
    case L::en:
    case L::es:
    case L::it:
        return n == 1 ? 0 : 1;
    case L::fr:
    case L::pt:
        return n <= 1 ? 0 : 1; // zero takes the singular too
    case L::ru: {
        // 21 gives form 0, 22 gives form 1, and 5, 11 and 12 give form 2: the teens break the
        // last-digit rule.
        std::uint64_t last = n % 10, lastTwo = n % 100;
        if (last == 1 && lastTwo != 11) {
            return 0;
        }
        return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? 1 : 2;
    }
    default:
        return 0; // the others put a count before a word that does not change
    }
}

std::string CountText(std::string_view forms, L language, std::int64_t count) {
    std::vector<std::string_view> split;
    // Empty input still yields one empty piece, so size() - 1 below cannot wrap.
    for (std::size_t start = 0;;) {
        std::size_t bar = forms.find('|', start);
        split.push_back(forms.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    // With too few forms the last one is used: "a|b" with form 2 gives "b".
    auto index =
        std::min<std::size_t>(static_cast<std::size_t>(CountForm(language, count)), split.size() - 1);
    std::string text(split[index]);
    std::string number = std::to_string(count);
    // The search resumes after the inserted number. "{0} day|{0} days" in English with 3 gives "3
    // days".
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + number.size())) {
        text.replace(at, 3, number);
    }
    return text;
}

std::string TimeLeftText(std::string_view dayForms, L language, std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours wrap at 24 because whole days are put in front: 93784 seconds gives 1 day and
    // 02:03:04.
    std::string clock =
        fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    std::int64_t days = seconds / 86400;
    return days > 0 ? CountText(dayForms, language, days) + " " + clock : clock;
}

} // namespace Ultility::Localization
