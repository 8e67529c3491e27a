#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonTable;

/// One row of a JsonTable: a JSON object and where it came from. The typed readers report a missing
/// or mistyped field as "file:line: field 'name': reason" through Log and count it on the table, so a
/// designer's slip names its place and the game goes on with the field's default.
class TableRow {
public:
    TableRow(const JsonTable& table, const nlohmann::json& value, int line)
        : table_(&table), value_(&value), line_(line) {}

    /// 1-based line of the file the row was read from.
    int Line() const { return line_; }
    const std::string& File() const;
    const nlohmann::json& Json() const { return *value_; }
    bool Has(std::string_view field) const;

    /// Required fields: false (and a report) when missing or of the wrong type; `out` is then untouched.
    bool Read(std::string_view field, bool& out) const;
    bool Read(std::string_view field, int& out) const;
    bool Read(std::string_view field, float& out) const;
    bool Read(std::string_view field, double& out) const;
    bool Read(std::string_view field, std::string& out) const;
    bool Read(std::string_view field, std::vector<int>& out) const;
    bool Read(std::string_view field, std::vector<float>& out) const;
    bool Read(std::string_view field, std::vector<std::string>& out) const;

    /// Optional fields: absent is fine (true, `out` untouched); present with the wrong type is reported.
    template <class T>
    bool ReadOptional(std::string_view field, T& out) const {
        return !Has(field) || Read(field, out);
    }

    /// Reports a problem with a field found by the caller (a value out of range, an unknown id).
    void Report(std::string_view field, std::string_view reason) const;

private:
    template <class T>
    bool ReadAs(std::string_view field, T& out, const char* expected) const;

    const JsonTable* table_;
    const nlohmann::json* value_;
    int line_;
};

} // namespace engine
