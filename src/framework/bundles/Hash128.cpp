/*
 * Converts 128-bit content hashes to and from text, computes them with XXH3, and checks names
 * before they become part of a path or address.
 */
#include "framework/bundles/Hash128.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <charconv>

namespace Tolvane {

std::string Hash128::ToString() const {
    // Padding each half to 16 digits keeps the length Parse demands: high 1 and low 255 end in "1"
    // and "ff" after their zeros.
    return fmt::format("{:016x}{:016x}", high, low);
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) {
        return std::nullopt;
    }
    Hash128 hash;
    for (auto [part, out] :
         {std::pair{text.substr(0, 16), &hash.high}, std::pair{text.substr(16), &hash.low}}) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *out, 16);
        // from_chars stops quietly at the first non-hexadecimal character, so the end must be
        // checked too.
        if (error != std::errc() || end != part.data() + part.size()) {
            return std::nullopt;
        }
    }
    return hash;
}

Hash128 Hash128::Of(std::span<const std::uint8_t> bytes) {
    XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return {hash.high64, hash.low64};
}

Hash128 Hash128::Of(std::string_view bytes) {
    return Of(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool IsSafeSegment(std::string_view text) {
    // Two dots are refused anywhere, so "a..b" fails as well.
    if (text.empty() || text == "." || text.find("..") != std::string_view::npos) {
        return false;
    }
    // Unsigned, so that UTF-8 bytes from 0x80 up don't compare as negative and get refused as
    // control characters.
    for (unsigned char c : text) {
        if (c <= ' ' || c == 0x7f ||
            std::string_view("/\\:?#%\"<>|*").find(static_cast<char>(c)) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace Tolvane
