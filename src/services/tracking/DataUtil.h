#pragma once

#include "services/tracking/TrackingBatch.h"

#include <string>
#include <utility>
#include <vector>

namespace Tolvane::Tracking {

/// Conversions of tracking values for the services.
struct DataUtil {
    template <class T>
    static T GetLastElement(const std::vector<T>& array) {
        return array.empty() ? T{} : array.back();
    }
    /// Every value as text, in the batch's order; a value without a value is "null".
    static std::vector<std::pair<std::string, std::string>>
    ConvertObjectToStringDictionary(const TrackingBatch& batch);
    /// Floats as their shortest round-trip text with a point, whatever the device's language; integers in
    /// decimal; booleans "True" or "False"; enumeration values their member name; texts as they are.
    static std::string ObjectToLogString(const TrackingValue& value);
    /// 8- to 64-bit integers, signed or not.
    static bool IsSmallIntegralValue(const TrackingValue& value);
    /// float and double.
    static bool IsSmallFloatingPointValue(const TrackingValue& value);
};

} // namespace Tolvane::Tracking
