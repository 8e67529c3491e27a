#pragma once

#include <string>
#include <vector>

/// The cells of one line of the bot's log, split at commas outside double quotes as a spreadsheet reads
/// them: a doubled quote inside quotes is one quote, a carriage return is dropped.
inline std::vector<std::string> LogCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}
