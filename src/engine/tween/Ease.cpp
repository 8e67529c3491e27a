/*
 * Maps progress from 0 to 1 onto easing curves. Most families are written once as an "in" curve,
 * from which the "out" and "in-out" forms are derived by mirroring, so a change to one curve
 * carries over to its relatives. Bounce starts from its "out" form instead, and the in-out elastic
 * curve has its own formula. Back and elastic curves leave the 0 to 1 range on the way, so callers
 * must not rely on the result staying inside it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float BackOvershoot = 1.70158f; // the customary 10% overshoot of the back curves
// InOut halves its curve and with it the overshoot. The larger factor dips to about -0.2, which
// halves to the same 0.1 as the plain back curve.
constexpr float BackInOut = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 2 * Pi / 3; // one and a half wobbles over the curve
constexpr float ElasticInOutPeriod = 2 * Pi / 4.5f;

// Four parabolas joined where each reaches 1, with low points at 0, 0.75, 0.9375 and 0.984375. For
// t = 0.5 the second applies: t becomes about -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// In-out from the in curve: the first half is the in curve squeezed, the second its mirror.
template <class In>
float InOut(In in, float t) {
    // For the square curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}

float InElastic(float t) {
    // The formula gives about -0.0005 at 0, so the ends are returned exactly to avoid a small
    // jump.
    if (t == 0 || t == 1) {
        return t;
    }
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * ElasticPeriod);
}

} // namespace

float EaseValue(Ease ease, float t) {
    // Progress outside the range gets the value at the nearer end.
    t = std::clamp(t, 0.0f, 1.0f);
    // Runs the in curve backwards and upside down: the square curve at t = 0.25 gives 1 - 0.75 *
    // 0.75 = 0.4375.
    auto out = [t](auto in) { return 1 - in(1 - t); };
    auto quad = [](float x) { return x * x; };
    auto cubic = [](float x) { return Power(x, 3); };
    auto quart = [](float x) { return Power(x, 4); };
    auto quint = [](float x) { return Power(x, 5); };
    auto sine = [](float x) { return 1 - std::cos(x * Pi / 2); };
    // The power alone would start at 2^-10, about 0.001, so 0 is handled apart.
    auto expo = [](float x) { return x == 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
    auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
    // Negative for small x, which is the pull backwards: x = 0.5 gives about -0.088.
    auto back = [](float x) { return x * x * ((BackOvershoot + 1) * x - BackOvershoot); };
    auto backInOut = [](float x) { return x * x * ((BackInOut + 1) * x - BackInOut); };
    auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return quad(t);
    case Ease::OutQuad:
        return out(quad);
    case Ease::InOutQuad:
        return InOut(quad, t);
    case Ease::InCubic:
        return cubic(t);
    case Ease::OutCubic:
        return out(cubic);
    case Ease::InOutCubic:
        return InOut(cubic, t);
    case Ease::InQuart:
        return quart(t);
    case Ease::OutQuart:
        return out(quart);
    case Ease::InOutQuart:
        return InOut(quart, t);
    case Ease::InQuint:
        return quint(t);
    case Ease::OutQuint:
        return out(quint);
    case Ease::InOutQuint:
        return InOut(quint, t);
    case Ease::InSine:
        return sine(t);
    case Ease::OutSine:
        return out(sine);
    case Ease::InOutSine:
        return InOut(sine, t);
    case Ease::InExpo:
        return expo(t);
    case Ease::OutExpo:
        return t == 1 ? 1 : out(expo);
    case Ease::InOutExpo:
        return t == 0 || t == 1 ? t : InOut(expo, t);
    case Ease::InCirc:
        return circ(t);
    case Ease::OutCirc:
        return out(circ);
    case Ease::InOutCirc:
        return InOut(circ, t);
    case Ease::InBack:
        return back(t);
    case Ease::OutBack:
        return out(back);
    case Ease::InOutBack:
        return InOut(backInOut, t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return out(InElastic);
    case Ease::InOutElastic:
        if (t == 0 || t == 1) {
            return t;
        }
        // Both halves give 0.5 at t = 0.5, where the sine is -1, so the curve has no jump in the
        // middle.
        return t < 0.5f
                   ? -std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod) / 2
                   : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod) / 2 + 1;
    case Ease::InBounce:
        return bounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(bounce, t);
    }
    // A value that matches no case behaves as linear.
    return t;
}

} // namespace engine
