#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// One key of an AnimationCurve. Tangents are slopes (value units per time unit); an infinite tangent on
/// either side of a segment holds the earlier key's value across it (a step).
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A keyframed curve from designer data: the zombie formation curves, wobble strengths, fade shapes.
/// Between keys it follows the cubic Hermite spline of the keys' values and tangents; before the first key
/// and after the last it holds their values. An empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<CurveKey> keys);
    explicit AnimationCurve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1), held flat outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An S-shaped ease between the two points: flat tangents at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value) { return AnimationCurve({CurveKey{0, value, 0, 0}}); }

    float Evaluate(float time) const;

    /// Inserts in time order; a key at the time of an existing one replaces it. Returns its index.
    int AddKey(CurveKey key);
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    /// The span the keys cover: 0 for fewer than two keys.
    float Duration() const { return keys_.size() < 2 ? 0 : keys_.back().time - keys_.front().time; }

private:
    std::vector<CurveKey> keys_; // sorted by time, no two at one time
};

} // namespace engine
