#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::CurveKey;

TEST(AnimationCurve, LinearHelperInterpolatesAndClampsOutside) {
    AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(2), 15);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 20);
    EXPECT_FLOAT_EQ(line.Evaluate(-5), 10);
    EXPECT_FLOAT_EQ(line.Evaluate(99), 20);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(4).Evaluate(7), 4);
}

TEST(AnimationCurve, HermiteFollowsTangentsAndStepsOnInfinity) {
    // Flat tangents: the classic smoothstep, 0.5 at the middle, 0.15625 at a quarter (3s² - 2s³).
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);

    // A hump: equal values, the first key rising with slope 4 and the second falling into it with slope -4.
    // h10 + h11 at s = 0.5 give 0.125·4 + 0.125·4 = 1 above the line.
    AnimationCurve hump({CurveKey{0, 0, 0, 4}, CurveKey{1, 0, -4, 0}});
    EXPECT_FLOAT_EQ(hump.Evaluate(0.5f), 1);

    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve stepped({CurveKey{0, 0, 0, inf}, CurveKey{1, 1, 0, 0}, CurveKey{2, 3, 2, 2}});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 0);
    // The next segment is smooth again: h00·1 + h01·3 + h11·2 = 0.5 + 1.5 - 0.25.
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.5f), 1.75f);
}

TEST(AnimationCurve, KeysStaySortedAndEqualTimesReplace) {
    AnimationCurve curve;
    curve.AddKey({2, 20});
    curve.AddKey({0, 0});
    EXPECT_EQ(curve.AddKey({1, 10}), 1);
    EXPECT_EQ(curve.AddKey({2, 30}), 2);
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.Keys()[2].value, 30);
    EXPECT_FLOAT_EQ(curve.Duration(), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 30);
}
