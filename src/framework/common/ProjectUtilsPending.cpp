/*
 * Formats a money amount as at most six digits and a suffix, working on the unsigned magnitude.
 */
#include "framework/common/ProjectUtils.h"

namespace Tolvane {

std::string ProjectUtils::MoneyToString(std::int64_t money) {
    static constexpr const char* suffixes[] = {"", "K", "M", "B", "T", "QA", "QI", "SEX", "SEP"};
    std::string sign = money < 0 ? "-" : "";
    std::uint64_t amount = money < 0 ? std::uint64_t(0) - std::uint64_t(money) : std::uint64_t(money);
    std::size_t divisions = 0;
    // The second condition stops at the last suffix.
    while (amount >= 1000000 && divisions + 1 < std::size(suffixes)) {
        amount /= 1000;
        ++divisions;
    }
    std::string digits = std::to_string(amount % 1000);
    if (amount >= 1000) {
        // Restores the zeros that to_string drops: 5007 leaves "7", which becomes "5,007".
        digits = std::to_string(amount / 1000) + "," + std::string(3 - digits.size(), '0') + digits;
    }
    return sign + digits + suffixes[divisions];
}

} // namespace Tolvane
