/*
 * Turns tracking values into text and tells whole numbers from fractional ones. The text
 * conversion and the integer test visit the variant inside the value and choose their branch by
 * the held type at compile time. The batch conversion calls the single-value one for each entry
 * that holds something.
 */
#include "services/tracking/DataUtil.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvane::Tracking {
namespace {

template <class F>
std::string FloatText(F value) {
    // fmt would write "nan" and "inf", so these spellings are settled before it is reached.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return fmt::format("{}", value);
}

} // namespace

std::vector<std::pair<std::string, std::string>>
DataUtil::ConvertObjectToStringDictionary(const TrackingBatch& batch) {
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(batch.Size());
    for (const auto& [name, value] : batch) {
        // The empty case is caught here because ObjectToLogString would give an empty text for it,
        // not "null".
        texts.emplace_back(name, value.IsNone() ? std::string("null") : ObjectToLogString(value));
    }
    return texts;
}

std::string DataUtil::ObjectToLogString(const TrackingValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_floating_point_v<T>) {
                return FloatText(held);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, EnumValue>) {
                return held.name;
            } else {
                // Integers end here. An 8-bit value is promoted to int, so 65 gives "65" and not
                // the letter "A".
                return std::to_string(held);
            }
        },
        value.data);
}

bool DataUtil::IsSmallIntegralValue(const TrackingValue& value) {
    return std::visit(
        [](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // C++ counts bool as an integral type, so it has to be excluded by hand.
            return std::is_integral_v<T> && !std::is_same_v<T, bool>;
        },
        value.data);
}

bool DataUtil::IsSmallFloatingPointValue(const TrackingValue& value) {
    return value.As<float>() != nullptr || value.As<double>() != nullptr;
}

} // namespace Tolvane::Tracking
