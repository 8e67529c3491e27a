#include "engine/core/Rounding.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class Int>
Int Saturate(double rounded) {
    if (std::isnan(rounded)) {
        return 0;
    }
    // The limits of a 64-bit int are not exact doubles, so compare against 2^63 itself.
    constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    if (rounded >= upper) {
        return std::numeric_limits<Int>::max();
    }
    if (rounded < lower) {
        return std::numeric_limits<Int>::min();
    }
    return static_cast<Int>(rounded);
}

} // namespace

double RoundHalfToEvenExact(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    double floor = std::floor(value);
    // Exact: the distance to the floor of a double is representable.
    double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

int RoundHalfToEven(double value) {
    return Saturate<int>(RoundHalfToEvenExact(value));
}

std::int64_t RoundHalfToEven64(double value) {
    return Saturate<std::int64_t>(RoundHalfToEvenExact(value));
}

} // namespace engine
