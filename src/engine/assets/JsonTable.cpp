/*
 * Turns text into rows one line at a time: ReadFile loads the whole file, Parse cuts it at
 * newlines, and RowText strips the array punctuation before each remainder is parsed by itself.
 * Kept rows carry their line number, which Row hands to TableRow so that later field errors can
 * name it. Parse and the typed row readers both report through Report, so one counter covers
 * syntax and field problems.
 */
#include "engine/assets/JsonTable.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

struct JsonTable::Line {
    nlohmann::json value;
    int number;
};

namespace {

/// The row text of one line: without the array brackets and the separating comma around it.
std::string_view RowText(std::string_view line) {
    // Carriage returns count as whitespace here, which matters because ReadFile opens files in
    // binary mode.
    auto trim = [](std::string_view& text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
            text.remove_prefix(1);
        }
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
            text.remove_suffix(1);
        }
    };
    trim(line);
    if (line.starts_with("//")) {
        return {};
    }
    if (line.starts_with('[')) {
        line.remove_prefix(1);
    }
    trim(line);
    // The bracket goes before the comma, with a trim after each step. "[ {"id": 1} ," becomes
    // "{"id": 1}", while a lone "[" or "]" becomes empty and Parse skips it.
    if (line.ends_with(']')) {
        line.remove_suffix(1);
    }
    trim(line);
    if (line.ends_with(',')) {
        line.remove_suffix(1);
    }
    trim(line);
    return line;
}

} // namespace

// Defined here because the vector member needs the complete Line, which the header only declares.
JsonTable::JsonTable() = default;
JsonTable::~JsonTable() = default;
JsonTable::JsonTable(JsonTable&&) noexcept = default;
JsonTable& JsonTable::operator=(JsonTable&&) noexcept = default;

std::size_t JsonTable::Size() const {
    return rows_.size();
}

TableRow JsonTable::Row(std::size_t index) const {
    // at() throws std::out_of_range when index is Size() or more.
    return TableRow(*this, rows_.at(index).value, rows_.at(index).number);
}

std::shared_ptr<JsonTable> JsonTable::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("{}: cannot be read", file.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return std::make_shared<JsonTable>(Parse(text.str(), file.string()));
}

JsonTable JsonTable::Parse(std::string_view text, std::string file) {
    JsonTable table;
    table.file_ = std::move(file);
    int number = 0;
    while (!text.empty()) {
        // Counted before blank lines are skipped, so numbers start at 1 and match an editor's.
        ++number;
        auto end = text.find('\n');
        std::string_view line = RowText(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty()) {
            continue;
        }
        // With exceptions off, bad syntax gives a discarded value instead of a throw.
        auto value = nlohmann::json::parse(line, nullptr, false);
        if (value.is_discarded()) {
            table.Report(number, {}, "not valid JSON; the row is skipped");
        } else if (!value.is_object()) {
            table.Report(number, {}, "a row must be a JSON object; the row is skipped");
        } else {
            table.rows_.push_back({std::move(value), number});
        }
    }
    return table;
}

void JsonTable::Report(int line, std::string_view field, std::string_view reason) const {
    ++errors_;
    if (field.empty()) {
        Log::Error("{}:{}: {}", file_, line, reason);
    } else {
        Log::Error("{}:{}: field '{}': {}", file_, line, field, reason);
    }
}

} // namespace engine
