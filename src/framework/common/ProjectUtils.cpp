/*
 * Holds the shared text buffer behind ListToString, the splitter for table cells, and the short
 * money format.
 */
#include "framework/common/ProjectUtils.h"

#include <fmt/format.h>

namespace Tolvane {

std::string& ProjectUtils::Builder() {
    static std::string builder;
    return builder;
}

std::vector<std::string> ProjectUtils::SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(';', start)) != std::string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    // The rest after the last semicolon is added even when empty, so the result has at least one
    // piece.
    parts.push_back(text.substr(start));
    return parts;
}

std::string ProjectUtils::MoneyToString(std::int64_t money) {
    // Work on the magnitude as unsigned, so that the smallest 64-bit value has one too.
    std::uint64_t v = money < 0 ? 0 - static_cast<std::uint64_t>(money) : static_cast<std::uint64_t>(money);
    std::size_t n = 0;
    // 12,345,678,901 is divided twice, cutting off the remainders, to 12345 and prints as
    // "12,345M". The largest 64-bit amount takes five divisions, which stays inside MoneyType.
    while (v > 999999) {
        v /= 1000;
        ++n;
    }
    std::string sign = money < 0 ? "-" : "";
    if (v < 1000) {
        return fmt::format("{}{}{}", sign, v, MoneyType[n]);
    }
    return fmt::format("{}{},{:03}{}", sign, v / 1000, v % 1000, MoneyType[n]);
}

} // namespace Tolvane
