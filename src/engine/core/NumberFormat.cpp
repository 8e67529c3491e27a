/*
 * Turns numbers into text and back without consulting a locale. Fixed and grouped texts go through
 * Decimal, which gets correctly rounded digit strings from Digits and adds sign, commas and point.
 * General texts go through Shortest, which takes fmt's shortest digits apart and lays them out
 * again. Parsing rests on std::from_chars, with checks around it that settle the sign and demand
 * that the whole text is used. No state is kept between calls.
 */
#include "engine/core/NumberFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

std::string GroupDigits(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: "1234567" gets one before
        // the 2 (six left) and one before the 5 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

const char* NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

/// Integer digits and `decimals` fraction digits of |value|, rounded half away from zero. Ties are exact
/// binary fractions with short expansions, so 30 extra digits of the exact value are enough to decide them.
void Digits(double magnitude, int decimals, std::string& whole, std::string& fraction) {
    std::string exact = fmt::format("{:.{}f}", magnitude, decimals + 30);
    std::size_t point = exact.find('.');
    // The kept digits lose their point, so a carry can run from the fraction into the whole part.
    std::string kept = exact.substr(0, point) + exact.substr(point + 1, decimals);
    // Only the first dropped digit decides. The magnitude carries no sign, so rounding up here
    // means away from zero.
    if (exact[point + 1 + decimals] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[i] == '9'; --i) {
            kept[i] = '0';
        }
        // All digits were nines: 9.96 to one place keeps "99", turns to "00", then "100", which
        // splits into "10" and "0".
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i];
        }
    }
    whole = kept.substr(0, kept.size() - decimals);
    fraction = kept.substr(kept.size() - decimals);
}

std::string Decimal(double value, int decimals, bool grouped) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    decimals = std::max(decimals, 0);
    std::string whole, fraction;
    Digits(std::fabs(value), decimals, whole, fraction);
    // Tested after rounding, so -0.001 to two places gives "0.00" and not "-0.00".
    bool zero = whole.find_first_not_of('0') == std::string::npos &&
                fraction.find_first_not_of('0') == std::string::npos;
    std::string out = std::signbit(value) && !zero ? "-" : "";
    out += grouped ? GroupDigits(whole) : whole;
    if (decimals > 0) {
        out += '.';
        out += fraction;
    }
    return out;
}

/// Lays out the shortest round-trip digits the way the game's texts expect.
template <class Real>
std::string Shortest(Real value, int exponentLimit) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    // Returns early because the digit search below needs a nonzero digit. Negative zero also ends
    // up as "0".
    if (value == 0) {
        return "0";
    }
    // fmt's plain form holds the shortest round-trip digits; only their layout differs.
    std::string plain = fmt::format("{}", value);
    std::string sign = plain[0] == '-' ? "-" : "";
    std::size_t e = plain.find('e');
    int exponent = e == std::string::npos ? 0 : std::stoi(plain.substr(e + 1));
    std::string digits;
    int beforePoint = -1;
    // Without an exponent, e is npos and the count stays huge, so substr simply runs to the end.
    for (char c : plain.substr(sign.size(), e - sign.size())) {
        if (c == '.') {
            beforePoint = static_cast<int>(digits.size());
        } else {
            digits += c;
        }
    }
    if (beforePoint < 0) {
        beforePoint = static_cast<int>(digits.size());
    }
    std::size_t first = digits.find_first_not_of('0');
    // From here on, exponent is the power of ten of the first nonzero digit: "1234.5" gives 0 + 4
    // - 1 - 0 = 3, and "0.001" gives 0 + 1 - 1 - 3 = -3.
    exponent += beforePoint - 1 - static_cast<int>(first);
    digits = digits.substr(first, digits.find_last_not_of('0') + 1 - first);
    if (exponent >= exponentLimit || exponent < -4) {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1) {
            out += "." + digits.substr(1);
        }
        return out + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    // For 0.001 the exponent -3 puts two zeros between the point and the digit 1.
    if (exponent < 0) {
        return sign + "0." + std::string(-exponent - 1, '0') + digits;
    }
    // Puts back the trailing zeros trimmed above: 1200 is held as "12" with exponent 3, so two
    // zeros follow.
    if (static_cast<int>(digits.size()) <= exponent + 1) {
        return sign + digits + std::string(exponent + 1 - digits.size(), '0');
    }
    return sign + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // from_chars takes a minus but no plus, so the plus is removed here. A minus after it must be
    // refused, or "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow shows up in error, and leftover text such as the "a" of "12a" in end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    // Used just to look at the first character after the sign, which also turns away "+-5".
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        body.remove_prefix(1);
    }
    // from_chars accepts "inf", "nan" and hexadecimal-free forms; only plain decimal numbers are wanted.
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.')) {
        return std::nullopt;
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    Real value{};
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string NumberFormat::Integer(std::int64_t value) {
    return fmt::format("{}", value);
}

std::string NumberFormat::Grouped(std::int64_t value) {
    std::string digits = fmt::format("{}", value);
    // The sign is kept out of the grouping, or -123 would become "-,123".
    if (value < 0) {
        return "-" + GroupDigits(std::string_view(digits).substr(1));
    }
    return GroupDigits(digits);
}

std::string NumberFormat::Fixed(double value, int decimals) {
    return Decimal(value, decimals, false);
}

std::string NumberFormat::Grouped(double value, int decimals) {
    return Decimal(value, decimals, true);
}

std::string NumberFormat::General(double value) {
    return Shortest(value, 15);
}

// Stays in float throughout: widened to double, 0.1f would print the extra digits of its binary
// value.
std::string NumberFormat::General(float value) {
    return Shortest(value, 7);
}

std::optional<std::int64_t> NumberFormat::ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<int> NumberFormat::ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> NumberFormat::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

} // namespace engine
