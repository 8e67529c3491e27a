/*
 * Stores curve keys sorted by time and evaluates the cubic between the two that enclose a given
 * time. Every way of building a curve from keys goes through AddKey, which keeps the order that
 * the binary searches rely on.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Tangents are slopes per time unit, so they are scaled by the span to fit s, which runs from 0 to
// 1. With flat tangents and values 0 and 1, s = 0.25 gives 3/16 - 2/64 = 0.15625.
float Hermite(const CurveKey& a, const CurveKey& b, float time) {
    float span = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

bool Earlier(const CurveKey& a, const CurveKey& b) {
    return a.time < b.time;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<CurveKey> keys)
    : AnimationCurve(std::vector<CurveKey>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) {
    keys_.reserve(keys.size());
    for (const CurveKey& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // At equal times the second key replaces the first, leaving a constant v1.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({CurveKey{t0, v0, 0, slope}, CurveKey{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({CurveKey{t0, v0, 0, 0}, CurveKey{t1, v1, 0, 0}});
}

int AnimationCurve::AddKey(CurveKey key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, Earlier);
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        at = keys_.insert(at, key);
    }
    return static_cast<int>(at - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    // NaN fails every comparison, so it must be caught before the search.
    if (std::isnan(time) || time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // Both ends are handled above, so next has a key before it and the span is positive.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), CurveKey{time}, Earlier);
    return Hermite(*(next - 1), *next, time);
}

} // namespace engine
