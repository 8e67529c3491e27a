#include "framework/context/TypeInfoDefine.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Tolvane {
namespace {

using Json = nlohmann::json;

bool Parse(std::string_view text, Json& json, std::string& error) {
    json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON: " + std::string(text);
        return false;
    }
    return true;
}

bool BoolFromJson(std::string_view text, std::any& out, std::string& error) {
    Json json;
    if (!Parse(text, json, error)) {
        return false;
    }
    if (!json.is_boolean()) {
        error = "not a boolean: " + std::string(text);
        return false;
    }
    out = json.get<bool>();
    return true;
}

template <class Integer>
bool IntegerFromJson(std::string_view text, std::any& out, std::string& error) {
    Json json;
    if (!Parse(text, json, error)) {
        return false;
    }
    bool fits = json.is_number_integer();
    if (fits && json.is_number_unsigned()) {
        fits = json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
    } else if (fits) {
        auto value = json.get<std::int64_t>();
        fits = value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max();
    }
    if (!fits) {
        error = "not a " + std::to_string(sizeof(Integer) * 8) + "-bit integer: " + std::string(text);
        return false;
    }
    out = static_cast<Integer>(json.get<std::int64_t>());
    return true;
}

bool FloatFromJson(std::string_view text, std::any& out, std::string& error) {
    Json json;
    if (!Parse(text, json, error)) {
        return false;
    }
    if (!json.is_number()) {
        error = "not a number: " + std::string(text);
        return false;
    }
    out = json.get<float>();
    return true;
}

bool StringFromJson(std::string_view text, std::any& out, std::string& error) {
    Json json;
    if (!Parse(text, json, error)) {
        return false;
    }
    if (!json.is_string()) {
        error = "not a string: " + std::string(text);
        return false;
    }
    out = json.get<std::string>();
    return true;
}

template <class T>
std::string ValueToJson(const std::any& value) {
    return Json(std::any_cast<T>(value)).dump();
}

// The shortest text that reads back as the same float: 0.1f is "0.1", not its double expansion.
std::string FloatToJson(const std::any& value) {
    float number = std::any_cast<float>(value);
    if (!std::isfinite(number)) {
        return "null";
    }
    char text[32];
    auto result = std::to_chars(text, text + sizeof(text), number);
    return std::string(text, result.ptr);
}

} // namespace

template <>
const TypeInfo& TypeOf<bool>() {
    static const TypeInfo info{
        "bool", false, &detail::EqualByValue<bool>, &detail::NeverNull, &ValueToJson<bool>, &BoolFromJson};
    return info;
}

template <>
const TypeInfo& TypeOf<int>() {
    static const TypeInfo info{"int",
                               false,
                               &detail::EqualByValue<int>,
                               &detail::NeverNull,
                               &ValueToJson<int>,
                               &IntegerFromJson<int>};
    return info;
}

template <>
const TypeInfo& TypeOf<std::int64_t>() {
    static const TypeInfo info{"long",
                               false,
                               &detail::EqualByValue<std::int64_t>,
                               &detail::NeverNull,
                               &ValueToJson<std::int64_t>,
                               &IntegerFromJson<std::int64_t>};
    return info;
}

template <>
const TypeInfo& TypeOf<float>() {
    static const TypeInfo info{"float",      false,         &detail::EqualByValue<float>, &detail::NeverNull,
                               &FloatToJson, &FloatFromJson};
    return info;
}

template <>
const TypeInfo& TypeOf<std::string>() {
    static const TypeInfo info{"string",
                               false,
                               &detail::EqualByValue<std::string>,
                               &detail::NeverNull,
                               &ValueToJson<std::string>,
                               &StringFromJson};
    return info;
}

} // namespace Tolvane
