#pragma once

#include <cstdint>

namespace engine {

/// Rounds to the nearest whole number, a half going to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2):
/// shares of gold and the shown percentages must round this way so that repeated halves do not drift up.
/// It does not depend on the floating-point rounding mode. NaN gives 0; values beyond the result's range
/// saturate at its limits instead of being undefined.
int RoundHalfToEven(double value);
std::int64_t RoundHalfToEven64(double value);
/// The same rounding, kept as a double (no range limit).
double RoundHalfToEvenExact(double value);

} // namespace engine
