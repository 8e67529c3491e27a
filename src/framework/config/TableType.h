#pragma once

// Include only in source files: it brings in the JSON library.
#include "framework/context/TypeInfoDefine.h"

namespace Tolvane::detail {

template <class T>
std::string TableToJson(const std::any& value) {
    const auto& table = std::any_cast<const std::shared_ptr<T>&>(value);
    return table ? table->ToJson() : "null";
}

inline bool TableFromJson(std::string_view, std::any&, std::string& error) {
    error = "tables are loaded from their files, not from saved text";
    return false;
}

} // namespace Tolvane::detail

/// In the table's source file: lets the store hold the table under its full name.
#define TOLVANE_DEFINE_TABLE_TYPE(T, FULL_NAME)                                                              \
    TOLVANE_DEFINE_TYPE_INFO(T, FULL_NAME, true, &::Tolvane::detail::EqualByIdentity<T>,                     \
                             &::Tolvane::detail::NullPointer<T>, &::Tolvane::detail::TableToJson<T>,         \
                             &::Tolvane::detail::TableFromJson)
