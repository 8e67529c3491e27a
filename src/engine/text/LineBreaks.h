#pragma once

// Private to engine/text: where lines may break, by Unicode's line-breaking rules.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Marks where a line may start: element i is true when a break is allowed just before chars[i]
/// (element 0 never is). The rules are Unicode's line-breaking classes, so closing punctuation, small
/// kana and the long vowel mark never start a line and opening brackets never end one; Thai, written
/// without spaces, breaks between the words of a dictionary; Korean breaks only where it has spaces.
/// The language ("ja", "th", "zh-Hans", ...) chooses the rules' local variant.
std::vector<bool> LineBreaks(std::u32string_view chars, std::string_view language);

} // namespace engine
