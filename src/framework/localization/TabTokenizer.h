#pragma once

#include <optional>
#include <string>

namespace Tolvane {

/// Reads a tab-separated text a cell at a time. A cell ends at a tab or a line end; "\r" is ignored.
/// A cell that starts with a double quote runs to the next lone double quote: tabs and line ends inside
/// belong to it, and a doubled quote stands for one.
class TabTokenizer {
public:
    TabTokenizer(std::string s, int start) : data_(std::move(s)), offset_(start) {}

    /// The next cell; nothing at the end of the text.
    std::optional<std::string> Next();
    /// The next character that is not "\r"; 0 at the end.
    char nextChar();

private:
    char Peek();
    void ReadQuoted();

    std::string data_;
    std::string token_;
    int offset_;
};

} // namespace Tolvane
