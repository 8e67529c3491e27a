#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

/// One command of a journey script: its words, with double quotes grouping words and `#` starting a comment.
struct ScriptLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

/// Splits one line into words. Returns nothing for a blank or comment line; an unclosed quote is an error
/// reported through `error`.
std::optional<ScriptLine> ParseScriptLine(std::string_view text, int number, std::string& error);

} // namespace runner
