/*
 * Cuts the text into cells with one cursor, offset_, which moves forward only in nextChar. Peek
 * borrows that method and puts the cursor back. A zero character stands for the end, so one inside
 * the text ends the reading as well.
 */
#include "framework/localization/TabTokenizer.h"

namespace Tolvane {

char TabTokenizer::nextChar() {
    while (offset_ >= 0 && static_cast<std::size_t>(offset_) < data_.size()) {
        char c = data_[static_cast<std::size_t>(offset_++)];
        if (c != '\r') {
            return c;
        }
    }
    return 0;
}

char TabTokenizer::Peek() {
    int saved = offset_;
    char c = nextChar();
    offset_ = saved;
    return c;
}

std::optional<std::string> TabTokenizer::Next() {
    char c = nextChar();
    token_.clear();
    if (c == 0) {
        return std::nullopt;
    }
    if (c == '\t' || c == '\n') {
        // A separator met first is an empty cell: "a", two tabs and "b" give "a", "" and "b".
        return std::string();
    }
    if (c == '"') {
        ReadQuoted();
        return token_;
    }
    for (; c != 0 && c != '\t' && c != '\n'; c = nextChar()) {
        token_ += c;
    }
    return token_;
}

void TabTokenizer::ReadQuoted() {
    for (char c = nextChar(); c != 0; c = nextChar()) {
        if (c != '"') {
            token_ += c;
        } else if (Peek() == '"') {
            // The first quote of a pair was read by the loop; this takes the second and keeps it,
            // so "say ""hi""" becomes say "hi".
            token_ += nextChar();
        } else {
            nextChar(); // the tab or line end that closes the cell
            return;
        }
    }
}

} // namespace Tolvane
