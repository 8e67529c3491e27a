/*
 * Cuts one script line into words in a single pass over its characters, with one flag for being
 * inside quotes and one for having a word under way.
 */
#include "ScriptLine.h"

namespace runner {

std::optional<ScriptLine> ParseScriptLine(std::string_view text, int number, std::string& error) {
    ScriptLine line{number, std::string(text), {}};
    std::string word;
    bool inQuotes = false;
    bool hasWord = false;
    for (char c : text) {
        if (inQuotes) {
            if (c == '"') {
                inQuotes = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            // Set at the opening quote, so that "" yields an empty word. Quoted parts join their
            // neighbours: a"b c"d is the one word ab cd.
            hasWord = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (hasWord) {
                line.words.push_back(std::move(word));
                word.clear();
                hasWord = false;
            }
        } else {
            word += c;
            hasWord = true;
        }
    }
    if (inQuotes) {
        error = "unclosed quote";
        return std::nullopt;
    }
    if (hasWord) {
        line.words.push_back(std::move(word));
    }
    // The error stays untouched here, which is how the caller tells a blank line from a bad one.
    if (line.words.empty()) {
        return std::nullopt;
    }
    return line;
}

} // namespace runner
