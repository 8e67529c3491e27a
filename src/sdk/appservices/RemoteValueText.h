#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sdk {

/// How a remote value's text reads as a boolean or an integer.
struct RemoteValueText {
    /// true for "1", "true", "t", "yes", "y", "on"; false for "0", "false", "f", "no", "n", "off" and for
    /// no text at all; letters in any case. Any other text is not a boolean.
    static std::optional<bool> AsBool(std::optional<std::string_view> text);
    /// The decimal text of a 64-bit number, nothing else.
    static std::optional<std::int64_t> AsLong(std::optional<std::string_view> text);
};

} // namespace sdk
