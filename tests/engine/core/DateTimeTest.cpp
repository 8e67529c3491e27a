/*
 * Exercises DateTime from four sides: calendar fields against raw ticks, arithmetic that stops at
 * the ends of the range, the clock and zone, and two text formats read and written. Dates come
 * from the At helper and zone offsets from Hours, so expected values read as wall times. The
 * current time and the local zone come from whichever Clock was installed last, so a test that
 * depends on either installs its own ManualClock first.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <memory>

using engine::DateTime;
using engine::DayOfWeek;
using engine::Ticks;
using engine::TicksPerSecond;

namespace {

// The expected values below imply 10,000,000 ticks a second, so Hours(1) is 36,000,000,000.
// Negative hours give offsets west of UTC.
constexpr Ticks Hours(int hours) {
    return hours * 3600 * TicksPerSecond;
}

// Dereferences the optional unchecked, so it may only be given dates that exist. The tests for
// refused dates call FromCalendar directly.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromCalendar(y, mo, d, h, mi, s);
}

} // namespace

TEST(DateTime, CalendarFieldsRoundTripAcrossTheRange) {
    struct Case {
        int y, mo, d, h, mi, s;
        DayOfWeek weekDay;
        int dayOfYear;
    };
    // The day of the year shows the leap rule at work: 29 February is 31 + 29 = 60, 5 March 2026
    // is 31 + 28 + 5 = 64, and 31 December is 365 or, in 2028, 366.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, DayOfWeek::Monday, 1},          {1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 23, 59, 59, DayOfWeek::Tuesday, 60}, {2024, 2, 29, 12, 0, 0, DayOfWeek::Thursday, 60},
        {2026, 3, 5, 14, 0, 0, DayOfWeek::Thursday, 64},   {2026, 12, 31, 0, 0, 1, DayOfWeek::Thursday, 365},
        {2028, 12, 31, 0, 0, 0, DayOfWeek::Sunday, 366},   {9999, 12, 31, 23, 59, 59, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        DateTime date = At(c.y, c.mo, c.d, c.h, c.mi, c.s);
        // Going through bare ticks forces each field to be worked out again from the count.
        DateTime back = DateTime::FromTicks(date.ToTicks());
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.WeekDay(), c.weekDay) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
    // The tick values the saved records share with other programs.
    EXPECT_EQ(At(1970, 1, 1).ToTicks(), 621'355'968'000'000'000);
    // 9,999,999 ticks is one short of a full second, so this lands on the last tick of year 9999.
    EXPECT_EQ(At(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999).ToTicks(), DateTime::MaxTicks);

    // 1900 divides by 100 but not by 400 and so has no 29 February, while 2000 in the table above
    // has one.
    for (auto [y, mo, d] :
         {std::tuple{2026, 2, 29}, {1900, 2, 29}, {2026, 4, 31}, {2026, 13, 1}, {0, 1, 1}}) {
        EXPECT_FALSE(DateTime::FromCalendar(y, mo, d).has_value()) << y << "-" << mo << "-" << d;
    }
    EXPECT_FALSE(DateTime::FromCalendar(2026, 1, 1, 24).has_value());
}

TEST(DateTime, ArithmeticAndDifferences) {
    DateTime leap = At(2024, 2, 28, 12);
    EXPECT_EQ(leap.AddDays(1), At(2024, 2, 29, 12));
    EXPECT_EQ(leap.AddDays(2), At(2024, 3, 1, 12));
    EXPECT_EQ(At(2026, 12, 31, 23, 59, 59).AddSeconds(1), At(2027, 1, 1));
    EXPECT_EQ(At(2026, 3, 1).AddSeconds(-1), At(2026, 2, 28, 23, 59, 59));
    // Seven whole days and six hours: 7 + 6/24 = 7.25.
    EXPECT_DOUBLE_EQ(At(2026, 1, 8, 6).DaysSince(At(2026, 1, 1)), 7.25);
    // The result is negative when the argument is the later moment.
    EXPECT_DOUBLE_EQ(At(2026, 1, 1).SecondsSince(At(2026, 1, 1, 0, 1)), -60);
    EXPECT_EQ(At(2026, 5, 7, 13, 45).Date(), At(2026, 5, 7));
    // The day number ignores the time of day, so one second past midnight already counts as the
    // next day.
    EXPECT_EQ(At(2026, 5, 7).DayNumber() + 1, At(2026, 5, 8, 0, 0, 1).DayNumber());
    // Both ends of the range saturate: adding past the last tick stays on it, and going below year
    // 1 stays at 0.
    EXPECT_EQ(At(9999, 12, 31).AddDays(10).ToTicks(), DateTime::MaxTicks);
    EXPECT_EQ(At(1, 1, 1).AddSeconds(-5).ToTicks(), 0);
}

TEST(DateTime, NowAndTodayFollowTheInstalledClockAndZone) {
    // 2026-03-05 23:30 UTC is already the 6th at UTC+1.
    DateTime utc = At(2026, 3, 5, 23, 30);
    // The clock takes UTC ticks and the zone's offset separately, so 23:30 plus one hour reads
    // 00:30 on the next day.
    engine::Clock::Install(std::make_unique<engine::ManualClock>(utc.ToTicks(), Hours(1)));
    EXPECT_EQ(DateTime::UtcNow(), utc);
    EXPECT_EQ(DateTime::Now(), At(2026, 3, 6, 0, 30));
    EXPECT_EQ(DateTime::Today(), At(2026, 3, 6));
    EXPECT_EQ(utc.ToLocal().ToUtc(), utc);
    EXPECT_EQ(DateTime::Now().ToIso8601Local(), "2026-03-06T00:30:00+01:00");
}

TEST(DateTime, Iso8601FormatAndParse) {
    DateTime wall = At(2026, 3, 5, 14);
    EXPECT_EQ(wall.ToIso8601(Hours(1)), "2026-03-05T14:00:00+01:00");
    // The sign covers hours and minutes together: minus five and a half hours is written -05:30.
    EXPECT_EQ(wall.ToIso8601(-Hours(5) - 30 * 60 * TicksPerSecond), "2026-03-05T14:00:00-05:30");
    EXPECT_EQ(wall.ToIso8601Utc(), "2026-03-05T14:00:00Z");
    // 2,500,000 ticks is a quarter of a second, and the fraction is written without its trailing
    // zeros.
    EXPECT_EQ(wall.AddTicks(2'500'000).ToIso8601(0), "2026-03-05T14:00:00.25+00:00");

    Ticks offset = 0;
    // The result is in UTC, so 14:00 at +01:00 becomes 13:00, and the offset is handed back
    // separately.
    EXPECT_EQ(DateTime::ParseIso8601("2026-03-05T14:00:00+01:00", &offset), At(2026, 3, 5, 13));
    EXPECT_EQ(offset, Hours(1));
    EXPECT_EQ(DateTime::ParseIso8601("2026-03-05T14:00:00Z"), wall);
    EXPECT_EQ(DateTime::ParseIso8601("2024-02-29T00:00:00-02:00"), At(2024, 2, 29, 2));
    // Seven fraction digits map one to one onto ticks.
    EXPECT_EQ(DateTime::ParseIso8601("2026-03-05T14:00:00.1234567Z")->ToTicks(), wall.ToTicks() + 1'234'567);
    for (const char* bad :
         {"", "2026-03-05", "2026-3-05T14:00:00Z", "2026-02-29T00:00:00Z", "2026-03-05T24:00:00Z",
          "2026-03-05T14:00:00+1:00", "2026-03-05T14:00:00Zjunk", "2026-03-05T14:00:00."}) {
        EXPECT_FALSE(DateTime::ParseIso8601(bad).has_value()) << bad;
    }
    // Zoneless text is local wall time.
    engine::Clock::Install(std::make_unique<engine::ManualClock>(0, Hours(3)));
    // With the zone at +03:00, 14:00 on the wall is 11:00 UTC, and the reported offset is the
    // zone's own.
    EXPECT_EQ(DateTime::ParseIso8601("2026-03-05T14:00:00", &offset), At(2026, 3, 5, 11));
    EXPECT_EQ(offset, Hours(3));
}

TEST(DateTime, DayTextRoundTripsIncludingMidnightAndNoon) {
    struct Case {
        DateTime date;
        const char* text;
    };
    // On the twelve-hour clock hour 0 is written 12 AM and hour 12 is 12 PM. Day and month go
    // unpadded, the hour takes two digits and the year four, as in 0999.
    const Case cases[] = {
        {At(2026, 12, 18, 0, 22, 30), "18/12/2026 12:22:30 AM"},
        {At(2026, 3, 5, 14), "5/3/2026 02:00:00 PM"},
        {At(2026, 3, 5, 12), "5/3/2026 12:00:00 PM"},
        {At(2026, 3, 5, 11, 59, 59), "5/3/2026 11:59:59 AM"},
        {At(2024, 2, 29, 23, 59, 59), "29/2/2024 11:59:59 PM"},
        {At(2027, 1, 1), "1/1/2027 12:00:00 AM"},
        {At(999, 7, 4, 1, 2, 3), "4/7/0999 01:02:03 AM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ToDayText(), c.text);
        EXPECT_EQ(DateTime::ParseDayText(c.text), c.date) << c.text;
    }
    // Fractions are dropped: the round trip is what cuts a clock reading to whole seconds.
    EXPECT_EQ(DateTime::ParseDayText(At(2026, 3, 5, 14).AddTicks(4'000'000).ToDayText()), At(2026, 3, 5, 14));
    // Reading is looser than writing: padded days and months, a one-digit hour and lower-case pm
    // are accepted.
    EXPECT_EQ(DateTime::ParseDayText("05/03/2026 2:00:00 pm"), At(2026, 3, 5, 14));
    // The hour must lie in 1 to 12, so both 13 PM and 00 AM fail, as do a doubled or trailing
    // space and a second of 60.
    for (const char* bad :
         {"", "garbage", "5/3/2026 02:00:00", "5/3/2026 13:00:00 PM", "5/3/2026 00:10:00 AM",
          "29/2/2026 01:00:00 AM", "5/13/2026 01:00:00 AM", "5/3/26 01:00:00 AM", "5/3/2026 01:00:00 XM",
          "5/3/2026 01:00:00 AM ", "5/3/2026  01:00:00 AM", "3/5/2026 02:00:60 PM"}) {
        EXPECT_FALSE(DateTime::ParseDayText(bad).has_value()) << bad;
    }
}
