#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Number texts that never depend on the device's locale: a point for decimals, a comma between thousands,
/// an ASCII minus. Saved values, tracking payloads and shown amounts all go through here, so a phone set to
/// German writes the same "1,200" and "0.5" as any other.
class NumberFormat {
public:
    /// "-1200"
    static std::string Integer(std::int64_t value);
    /// "-1,200"
    static std::string Grouped(std::int64_t value);
    /// `decimals` places after the point ("3.14"), the last one rounded half away from zero on the exact
    /// value, as shown amounts expect. Negative `decimals` count as 0; NaN and infinities are written
    /// "NaN", "Infinity", "-Infinity".
    static std::string Fixed(double value, int decimals);
    /// Fixed with thousands separated: Grouped(1234.5, 0) is "1,235", Grouped(1234.5, 2) is "1,234.50".
    static std::string Grouped(double value, int decimals);
    /// The shortest text that reads back to the same number ("0.1", "1234.5", "1E+15", "1E-05"), switching to
    /// the exponent form at 10^15 for doubles and 10^7 for floats, and below 10^-4.
    static std::string General(double value);
    static std::string General(float value);

    /// Strict parsing: an optional sign and digits only; anything else (spaces, separators, a trailing
    /// letter, overflow) gives no value.
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    /// An optional sign, digits with an optional point, an optional exponent. No separators, no
    /// "inf" or "nan", nothing around it.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};

} // namespace engine
