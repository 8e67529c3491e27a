#pragma once

// Include only in source files: it brings in the JSON library.
#include <nlohmann/json.hpp>

namespace Grimhollow::detail {

/// Reads one member of a saved record when the text has it; a missing member keeps the value the record
/// was constructed with, so that records saved by an older build still read back.
template <class T>
void ReadMember(const nlohmann::json& json, const char* name, T& field) {
    if (auto member = json.find(name); member != json.end() && !member->is_null()) {
        member->get_to(field);
    }
}

} // namespace Grimhollow::detail
