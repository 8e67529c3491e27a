#pragma once

#include <algorithm>
#include <cmath>

namespace Grimhollow {

/// Goes from 0 up to `length` and back down, over and over, as `t` grows.
inline float PingPong(double t, float length) {
    double period = 2.0 * length;
    double at = t - period * std::floor(t / period);
    return float(length - std::abs(at - length));
}

/// From `from` to `to` with an S-shaped ease as `t` goes from 0 to 1 (clamped).
inline float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    t = t * t * (3 - 2 * t);
    return from + (to - from) * t;
}

} // namespace Grimhollow
