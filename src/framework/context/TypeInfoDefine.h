#pragma once

// Include only in source files: it brings in the JSON library.
#include "framework/context/TypeInfo.h"

#include <nlohmann/json.hpp>

namespace Tolvane::detail {

template <class T>
bool EqualByValue(const std::any& a, const std::any& b) {
    return std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
}

template <class T>
bool EqualByIdentity(const std::any& a, const std::any& b) {
    return std::any_cast<const std::shared_ptr<T>&>(a) == std::any_cast<const std::shared_ptr<T>&>(b);
}

inline bool NeverNull(const std::any&) {
    return false;
}

template <class T>
bool NullPointer(const std::any& value) {
    return std::any_cast<const std::shared_ptr<T>&>(value) == nullptr;
}

template <class T>
std::string RecordToJson(const std::any& value) {
    const auto& record = std::any_cast<const std::shared_ptr<T>&>(value);
    // Ordered, so that a saved record lists its members in the order the record declares them.
    return record ? nlohmann::ordered_json(*record).dump() : "null";
}

template <class T>
bool RecordFromJson(std::string_view text, std::any& out, std::string& error) {
    try {
        out = std::make_shared<T>(nlohmann::json::parse(text).get<T>());
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

template <class T>
std::string EnumToJson(const std::any& value) {
    return std::to_string(static_cast<long long>(std::any_cast<T>(value)));
}

template <class T>
bool EnumFromJson(std::string_view text, std::any& out, std::string& error) {
    try {
        auto json = nlohmann::json::parse(text);
        if (!json.is_number_integer()) {
            error = "not an enumeration number: " + std::string(text);
            return false;
        }
        out = static_cast<T>(json.get<long long>());
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

} // namespace Tolvane::detail

/// The one shape of every descriptor definition; the macros below name what differs.
#define TOLVANE_DEFINE_TYPE_INFO(T, FULL_NAME, BY_POINTER, EQUAL, IS_NULL, TO_JSON, FROM_JSON)               \
    template <>                                                                                              \
    const ::Tolvane::TypeInfo& ::Tolvane::TypeOf<T>() {                                                      \
        static const ::Tolvane::TypeInfo info{FULL_NAME, BY_POINTER, EQUAL, IS_NULL, TO_JSON, FROM_JSON};    \
        return info;                                                                                         \
    }

/// In one source file: a record saved as compact JSON of its fields (it needs to_json and from_json).
#define TOLVANE_DEFINE_RECORD_TYPE(T, FULL_NAME)                                                             \
    TOLVANE_DEFINE_TYPE_INFO(T, FULL_NAME, true, &::Tolvane::detail::EqualByIdentity<T>,                     \
                             &::Tolvane::detail::NullPointer<T>, &::Tolvane::detail::RecordToJson<T>,        \
                             &::Tolvane::detail::RecordFromJson<T>)

/// In one source file: an enumeration, held by value and written as its number.
#define TOLVANE_DEFINE_ENUM_TYPE(T, FULL_NAME)                                                               \
    TOLVANE_DEFINE_TYPE_INFO(T, FULL_NAME, false, &::Tolvane::detail::EqualByValue<T>,                       \
                             &::Tolvane::detail::NeverNull, &::Tolvane::detail::EnumToJson<T>,               \
                             &::Tolvane::detail::EnumFromJson<T>)
