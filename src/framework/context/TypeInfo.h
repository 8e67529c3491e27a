#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tolvane {

/// What the user-data store knows of a value's declared type: its full name, how two values compare, and
/// how a value is written as and read from JSON text. Value types are held by value in a std::any;
/// records and tables by std::shared_ptr, compared by identity.
struct TypeInfo {
    const char* fullName;
    bool referenceType;
    bool (*equal)(const std::any& a, const std::any& b);
    /// A held null record counts as no value.
    bool (*isNull)(const std::any& value);
    std::string (*toJson)(const std::any& value);
    /// Reads `text` as this type into `out`; false with `error` set when it cannot.
    bool (*fromJson)(std::string_view text, std::any& out, std::string& error);
};

/// The descriptor of T. Defined for bool, int, std::int64_t ("long"), float and std::string here, and for
/// records, tables and enumerations with the macros below in their own source files.
template <class T>
const TypeInfo& TypeOf();

template <>
const TypeInfo& TypeOf<bool>();
template <>
const TypeInfo& TypeOf<int>();
template <>
const TypeInfo& TypeOf<std::int64_t>();
template <>
const TypeInfo& TypeOf<float>();
template <>
const TypeInfo& TypeOf<std::string>();

/// Records and tables are held by shared pointer; everything else by value.
template <class T>
inline constexpr bool IsHeldByPointer = std::is_class_v<T> && !std::is_same_v<T, std::string>;

template <class T>
using HeldValue = std::conditional_t<IsHeldByPointer<T>, std::shared_ptr<T>, T>;

/// Reading a value as a type it is not: the store never converts between types.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tolvane

/// In a header, after the type: lets the store hold T.
#define TOLVANE_DECLARE_TYPE(T)                                                                              \
    template <>                                                                                              \
    const ::Tolvane::TypeInfo& ::Tolvane::TypeOf<T>();
