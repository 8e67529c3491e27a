#pragma once

#include "engine/core/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day, held as Ticks (100 ns since 0001-01-01 00:00, proleptic Gregorian),
/// from year 1 to year 9999. It carries no zone: whether it is UTC or local wall time is the caller's to
/// know, as the names of Now and UtcNow say. Arithmetic saturates at the ends of the range.
class DateTime {
public:
    static constexpr Ticks MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    /// Ticks outside [0, MaxTicks] are clamped into it.
    static DateTime FromTicks(Ticks ticks);
    /// No value for a field out of range (month 13, 29 February of a common year, hour 24).
    static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, int millisecond = 0);

    /// The process clock's wall time (Clock::Current()).
    static DateTime UtcNow();
    static DateTime Now();
    /// Local midnight of today.
    static DateTime Today() { return Now().Date(); }

    Ticks ToTicks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDay() / (3600 * TicksPerSecond)); }
    int Minute() const { return static_cast<int>(TimeOfDay() / (60 * TicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(TimeOfDay() / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TimeOfDay() / 10'000 % 1000); }
    /// Ticks since midnight.
    Ticks TimeOfDay() const { return ticks_ % TicksPerDay; }
    engine::DayOfWeek WeekDay() const;
    /// 1 for 1 January.
    int DayOfYear() const;
    /// Whole days since 0001-01-01: a larger number is a later calendar day.
    std::int64_t DayNumber() const { return ticks_ / TicksPerDay; }
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(ticks_ - TimeOfDay()); }

    DateTime AddTicks(Ticks ticks) const;
    /// Rounded to the nearest tick.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
    /// Fractional days and seconds from `earlier` to this (negative when `earlier` is later).
    double DaysSince(DateTime earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerDay;
    }
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond;
    }

    /// UTC to local wall time and back, with the process clock's zone offset at that instant.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// ISO 8601 of this wall time at the given offset from UTC: "2026-03-05T14:00:00+01:00"; fractions of a
    /// second appear only when present ("…:00.25+01:00"). Offsets are whole minutes.
    std::string ToIso8601(Ticks offset) const;
    /// This time taken as UTC: "2026-03-05T13:00:00Z".
    std::string ToIso8601Utc() const;
    /// Local wall time with the process clock's offset, as saved records write dates.
    std::string ToIso8601Local() const;
    /// The UTC instant of "yyyy-MM-ddTHH:mm:ss[.fffffff](Z|±HH:mm)"; text without a zone is local wall
    /// time. `offset`, when given, receives the written offset (the local one for zoneless text).
    static std::optional<DateTime> ParseIso8601(std::string_view text, Ticks* offset = nullptr);

    /// The profile's day text, "d/M/yyyy hh:mm:ss tt" in the US English culture: day and month without a
    /// leading zero, a two-digit 12-hour clock and "AM"/"PM". 18 December 2026 00:22:30 is
    /// "18/12/2026 12:22:30 AM". Fractions of a second are dropped.
    std::string ToDayText() const;
    /// Reads that form back (AM/PM in any case); no value for anything else.
    static std::optional<DateTime> ParseDayText(std::string_view text);

    friend bool operator==(DateTime, DateTime) = default;
    friend auto operator<=>(DateTime, DateTime) = default;

private:
    constexpr explicit DateTime(Ticks ticks) : ticks_(ticks) {}
    Ticks ticks_ = 0;
};

} // namespace engine
