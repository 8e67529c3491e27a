#pragma once

#include <cstdint>
#include <string>

namespace Tolvane {

/// The game's text operations. Only what the screens call is declared here so far.
class ProjectUtils {
public:
    /// The short money text of every counter: "999", "1,000", "999,999", "1,234K", "12,345M".
    static std::string MoneyToString(std::int64_t money);
};

} // namespace Tolvane
