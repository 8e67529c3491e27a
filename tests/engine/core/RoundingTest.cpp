/*
 * Checks rounding to the nearest integer with ties going to the even neighbour, in int and 64-bit
 * forms, and how both treat input they cannot represent.
 */
#include "engine/core/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using engine::RoundHalfToEven;
using engine::RoundHalfToEven64;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        std::int64_t expected;
    };
    // 2.5 lies between 2 and 3 and goes to 2, while 3.5 goes to 4. The last entry is 2^52 - 0.5;
    // doubles from 2^52 upwards have no fraction left to round.
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {12.5, 12},
        {37.5, 38},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {0.0, 0},
        {7.0, 7},
        {5.5, 6},
        {4.5, 4},
        {1e15 + 0.5, 1'000'000'000'000'000},
        {4503599627370495.5, 4503599627370496},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfToEven64(c.value), c.expected) << c.value;
        // The two largest cases do not fit in an int, where the narrower form would saturate.
        if (std::fabs(c.value) < 1e9) {
            EXPECT_EQ(RoundHalfToEven(c.value), c.expected) << c.value;
        }
    }
    // Computed in single precision, as the shown percentages are: 0.125f * 100 is exactly 12.5.
    EXPECT_EQ(RoundHalfToEven(0.125f * 100.0f), 12);
    EXPECT_EQ(RoundHalfToEven(0.375f * 100.0f), 38);
}

TEST(Rounding, OutOfRangeSaturatesAndNanIsZero) {
    EXPECT_EQ(RoundHalfToEven(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundHalfToEven(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundHalfToEven64(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundHalfToEven64(-std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(RoundHalfToEven(std::nan("")), 0);
    // Above the largest int, yet it rounds down onto it.
    EXPECT_EQ(RoundHalfToEven(2147483647.4), 2147483647);
}
