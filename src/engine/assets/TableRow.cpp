/*
 * Reads typed fields out of one JSON row. Each Read overload picks the target type and the wording
 * for errors, then ReadAs finds the field, has Fits check its JSON type, and converts only after
 * that. Failures go through the table's Report with the row's line number, so they add to the
 * table's error count.
 */
#include "engine/assets/TableRow.h"

#include "engine/assets/JsonTable.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Checked beforehand because the JSON library's own conversion would quietly turn 2.5 or true into
// an int.
template <class T>
bool Fits(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, int>) {
        return value.is_number_integer();
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers pass too, so 3 can be read into a float.
        return value.is_number();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        if (!value.is_array()) {
            return false;
        }
        // Every element must fit, so one wrong item refuses the list; an empty list fits any
        // element type.
        for (const auto& item : value) {
            if (!Fits<typename T::value_type>(item)) {
                return false;
            }
        }
        return true;
    }
}

} // namespace

const std::string& TableRow::File() const {
    return table_->File();
}

bool TableRow::Has(std::string_view field) const {
    // True for a field holding null as well, which the typed readers then report as a wrong type.
    return value_->contains(field);
}

void TableRow::Report(std::string_view field, std::string_view reason) const {
    table_->Report(line_, field, reason);
}

// On failure out keeps its previous value, so a caller can preset a default. A missing field
// counts as an error; test optional ones with Has first. Reading 2.5 as an int reports "expected a
// whole number, found 2.5".
template <class T>
bool TableRow::ReadAs(std::string_view field, T& out, const char* expected) const {
    auto found = value_->find(field);
    if (found == value_->end()) {
        Report(field, "missing");
        return false;
    }
    if (!Fits<T>(*found)) {
        Report(field, std::string("expected ") + expected + ", found " + found->dump());
        return false;
    }
    out = found->template get<T>();
    return true;
}

bool TableRow::Read(std::string_view field, bool& out) const {
    return ReadAs(field, out, "true or false");
}
bool TableRow::Read(std::string_view field, int& out) const {
    return ReadAs(field, out, "a whole number");
}
bool TableRow::Read(std::string_view field, float& out) const {
    return ReadAs(field, out, "a number");
}
bool TableRow::Read(std::string_view field, double& out) const {
    return ReadAs(field, out, "a number");
}
bool TableRow::Read(std::string_view field, std::string& out) const {
    return ReadAs(field, out, "a text");
}
bool TableRow::Read(std::string_view field, std::vector<int>& out) const {
    return ReadAs(field, out, "a list of whole numbers");
}
bool TableRow::Read(std::string_view field, std::vector<float>& out) const {
    return ReadAs(field, out, "a list of numbers");
}
bool TableRow::Read(std::string_view field, std::vector<std::string>& out) const {
    return ReadAs(field, out, "a list of texts");
}

} // namespace engine
