#pragma once

// Private to engine/text: where lines may break, by Unicode's line-breaking rules.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What may happen just before a character.
enum class Break : std::uint8_t {
    None, ///< the line goes on
    /// Only when a word alone is wider than the line: between two letters of a script that reads well cut
    /// (Thai, Korean, Japanese, Chinese), never before a mark that must not start a line. A Latin word is
    /// never cut; shrink-to-fit makes it smaller instead.
    Cut,
    Line, ///< a line may start here
};

/// Element i says whether a line may start at chars[i] (element 0 never is). The rules are Unicode's
/// line-breaking classes, so closing punctuation, small kana and the long vowel mark never start a line and
/// opening brackets never end one; Thai, written without spaces, breaks between the words of a dictionary;
/// Japanese between phrases, and never inside a run of katakana (a foreign name or word); Korean only where
/// it has spaces. The language ("ja", "th", "zh-Hans", ...) chooses the rules' local variant.
std::vector<Break> LineBreaks(std::u32string_view chars, std::string_view language);

} // namespace engine
