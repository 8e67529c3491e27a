#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tolvane {

/// A bundle's 128-bit content hash. Its text is 32 lower-case hexadecimal digits, high half first,
/// and parses back to the same value.
struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    bool IsZero() const { return high == 0 && low == 0; }
    std::string ToString() const;
    /// Nothing unless the text is exactly 32 hexadecimal digits.
    static std::optional<Hash128> Parse(std::string_view text);
    static Hash128 Of(std::span<const std::uint8_t> bytes);
    static Hash128 Of(std::string_view bytes);
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

/// A bundle name, version or language code that is joined into a path or an address: one plain segment
/// that cannot leave its folder or change the address (no "/", "\", "..", ":", "?", "#", "%", blanks or
/// control characters, not empty, not "." ).
bool IsSafeSegment(std::string_view text);

} // namespace Tolvane
