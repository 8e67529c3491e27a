#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Tolvane::Tracking {

/// An enumeration value that knows its member's name, which is how it is sent.
struct EnumValue {
    std::int64_t value = 0;
    std::string name;
    bool operator==(const EnumValue&) const = default;
};

/// The value of one event parameter: nothing, a boolean, an integer of 8 to 64 bits, a float or a
/// double, a text, or an enumeration value.
struct TrackingValue {
    using Data = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                              std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                              std::string, EnumValue>;
    Data data;

    TrackingValue() = default;
    template <class T>
    TrackingValue(T value) : data(std::move(value)) {}
    TrackingValue(const char* text) : data(std::string(text)) {}

    template <class E>
    static TrackingValue Enum(E value, std::string name) {
        return TrackingValue(EnumValue{static_cast<std::int64_t>(value), std::move(name)});
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(data); }
    /// The value when it holds exactly T, else null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }
    bool operator==(const TrackingValue&) const = default;
};

} // namespace Tolvane::Tracking
