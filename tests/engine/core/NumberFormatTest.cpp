/*
 * Pins the exact text NumberFormat writes for integers, fixed decimals and shortest round-trip
 * numbers, and which texts its parsers accept. Output must not depend on the process locale, and a
 * refused text comes back as an empty optional.
 */
#include "engine/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using engine::NumberFormat;

TEST(NumberFormat, WritesTheSameTextWhateverTheLocale) {
    // A comma-decimal locale must not leak into saved or shown numbers; skip quietly where it is absent.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(NumberFormat::Integer(-1200), "-1200");
    // The explicit std::int64_t picks the integer overload; the one for doubles also takes a
    // number of decimals.
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{1200}), "1,200");
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{-1234567}), "-1,234,567");
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{999}), "999");
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{100000}), "100,000");
    // The magnitude of the minimum is one more than std::int64_t can hold, so negating the value
    // before grouping would overflow.
    EXPECT_EQ(NumberFormat::Grouped(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(NumberFormat::Fixed(3.14159, 2), "3.14");
    EXPECT_EQ(NumberFormat::Grouped(1234.5, 2), "1,234.50");
    EXPECT_EQ(NumberFormat::ParseDouble("0.5"), 0.5);
    // The locale belongs to the whole process, so it is set back before other tests run.
    std::setlocale(LC_ALL, "C");
}

TEST(NumberFormat, FixedRoundsHalvesAwayFromZeroOnTheExactValue) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // 9.995 is stored slightly below the tie and stays 9.99, while 9.9951 carries through to
    // 10.00. 1e21 is beyond any 64-bit integer, and a negative number of decimals acts as 0.
    const Case cases[] = {
        {0.125, 2, "0.13"},                                         // an exact tie
        {2.675, 2, "2.67"},                                         // really 2.67499999…, not a tie
        {-0.125, 2, "-0.13"}, {1234.5, 0, "1235"},  {-0.4, 0, "0"}, // no negative zero
        {9.995, 2, "9.99"},   {9.9951, 2, "10.00"}, {0.0, 3, "0.000"}, {1e21, 0, "1000000000000000000000"},
        {7, -1, "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.expected) << c.value;
    }
    // Rounding comes before grouping: 999999.5 becomes 1000000, which then needs a second comma.
    EXPECT_EQ(NumberFormat::Grouped(999999.5, 0), "1,000,000");
    EXPECT_EQ(NumberFormat::Fixed(std::nan(""), 2), "NaN");
    EXPECT_EQ(NumberFormat::Fixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
}

TEST(NumberFormat, GeneralIsTheShortestRoundTrip) {
    struct Case {
        double value;
        const char* expected;
    };
    // Doubles switch to an exponent at 1e15 and for small values somewhere below 0.0001; the
    // exponent carries a sign and at least two digits.
    const Case doubles[] = {
        {0.1, "0.1"},    {1234.5, "1234.5"},  {-2.0, "-2"},       {1e14, "100000000000000"},
        {1e15, "1E+15"}, {1.5e-5, "1.5E-05"}, {0.0001, "0.0001"}, {123456789.125, "123456789.125"},
        {0.0, "0"}};
    for (const Case& c : doubles) {
        EXPECT_EQ(NumberFormat::General(c.value), c.expected) << c.value;
    }
    // A float needs its own shortest form: widened to double, 0.1f would show the digits of its
    // rounding error. Floats also switch to an exponent earlier, at 1e7.
    EXPECT_EQ(NumberFormat::General(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::General(1234567.0f), "1234567");
    EXPECT_EQ(NumberFormat::General(1e7f), "1E+07");
    EXPECT_EQ(NumberFormat::General(3.3f), "3.3");
}

TEST(NumberFormat, ParsingIsStrict) {
    EXPECT_EQ(NumberFormat::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(NumberFormat::ParseInt("-42"), -42);
    EXPECT_EQ(NumberFormat::ParseInt("+42"), 42);
    // 2147483648 is one above the largest int, so overflow is refused like any malformed text.
    for (const char* bad : {"", " 1", "1 ", "1,200", "12a", "+-1", "-", "2147483648", "1.0", "0x10"}) {
        EXPECT_FALSE(NumberFormat::ParseInt(bad).has_value()) << '"' << bad << '"';
    }
    EXPECT_EQ(NumberFormat::ParseDouble("-1.25e2"), -125.0);
    EXPECT_EQ(NumberFormat::ParseDouble(".5"), 0.5);
    EXPECT_EQ(NumberFormat::ParseFloat("+3.5"), 3.5f);
    // 1e999 overflows a double and is refused, just as the spelled-out infinities are.
    for (const char* bad : {"", "1,5", "inf", "nan", "-inf", " 1", "1.5x", "e5", "1e999", "+-1"}) {
        EXPECT_FALSE(NumberFormat::ParseDouble(bad).has_value()) << '"' << bad << '"';
    }
}
