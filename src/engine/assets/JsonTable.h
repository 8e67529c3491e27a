#pragma once

#include "engine/assets/Resources.h"
#include "engine/assets/TableRow.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A table kept as JSON with one row a line, so that a diff shows one changed row and an error names
/// its line. Both of these read the same:
///
///     [                                   {"id": 1, "name": "Walker", "health": 100}
///     {"id": 1, "name": "Walker"},        {"id": 2, "name": "Runner", "health": 60}
///     {"id": 2, "name": "Runner"}
///     ]
///
/// Each non-blank line holds one JSON object; a leading "[", a trailing "," or "]" and lines starting
/// with "//" are ignored. A line that does not parse is reported by file and line and skipped, so the
/// other rows still load.
class JsonTable {
public:
    JsonTable();
    ~JsonTable();
    JsonTable(JsonTable&&) noexcept;
    JsonTable& operator=(JsonTable&&) noexcept;

    /// Null (and a logged reason) when the file cannot be read.
    static std::shared_ptr<JsonTable> ReadFile(const std::filesystem::path& file);
    /// `file` names the text in reports.
    static JsonTable Parse(std::string_view text, std::string file);

    const std::string& File() const { return file_; }
    std::size_t Size() const;
    TableRow Row(std::size_t index) const;

    /// Problems reported so far, by the reader and by the rows' typed readers.
    int ErrorCount() const { return errors_; }
    void Report(int line, std::string_view field, std::string_view reason) const;

    class Iterator {
    public:
        Iterator(const JsonTable& table, std::size_t index) : table_(&table), index_(index) {}
        TableRow operator*() const { return table_->Row(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        const JsonTable* table_;
        std::size_t index_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Size()}; }

private:
    struct Line;
    std::string file_;
    std::vector<Line> rows_;
    mutable int errors_ = 0;
};

template <>
struct ResourceLoader<JsonTable> {
    static std::shared_ptr<JsonTable> Load(const std::filesystem::path& file) {
        return JsonTable::ReadFile(file);
    }
};

} // namespace engine
