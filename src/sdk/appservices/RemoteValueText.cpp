/*
 * Reads a remote value's text as a boolean or an integer, accepting only whole matches: spaces are
 * not trimmed, and text that does not fit gives nullopt.
 */
#include "sdk/appservices/RemoteValueText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace sdk {

std::optional<bool> RemoteValueText::AsBool(std::optional<std::string_view> text) {
    // Absent text is false, whereas empty text matches neither list and gives nullopt.
    if (!text) {
        return false;
    }
    std::string lower(*text);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 6> yes{"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 6> no{"0", "false", "f", "no", "n", "off"};
    if (std::find(yes.begin(), yes.end(), lower) != yes.end()) {
        return true;
    }
    if (std::find(no.begin(), no.end(), lower) != no.end()) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::int64_t> RemoteValueText::AsLong(std::optional<std::string_view> text) {
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // For "12a" parsing stops after 12, short of the end, so it is refused; "+5" and numbers
    // beyond 64 bits fail with an error.
    if (error != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace sdk
