/*
 * Converts between a single count of ticks and calendar fields, and reads and writes two text
 * forms of it. Calendar dates pass through a day number, while the parsers take a string_view
 * apart from the front with small readers that report failure by returning false. The current time
 * and the local offset come from the installed Clock, so a simulated clock governs them too. A
 * value does not record whether it is UTC or local; the caller must know which it holds.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

struct Civil {
    int year, month, day;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back (the era-based method: exact for every
// year of the range, no tables).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    year -= month <= 2;
    // Division truncates towards zero, so negative years are moved down first: year -1 gives -400
    // / 400 = era -1, not 0.
    std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    std::int64_t yoe = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + doe - 719468;
}

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // Takes the leap days out of the day count so that dividing by 365 gives the year of the era.
    // On the era's last day, 146096, this is (146096 - 100 + 4 - 1) / 365 = 399; without the last
    // term it would be 400.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0, still March, and day
    // 31 gives 157 / 153 = 1, the first of April.
    std::int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the year before, so they get one year back.
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

constexpr std::int64_t DaysBeforeYear1 = -719162; // DaysFromCivil(1, 1, 1)

Civil CivilOf(Ticks ticks) {
    return CivilFromDays(ticks / TicksPerDay + DaysBeforeYear1);
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

/// Reads `min` to `max` digits at the front of `text` into `value`.
bool ReadNumber(std::string_view& text, int min, int max, int& value) {
    int count = 0;
    value = 0;
    while (count < max && count < static_cast<int>(text.size()) &&
           std::isdigit(static_cast<unsigned char>(text[count]))) {
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    // The digits are consumed even when there are too few, so a caller must give up on failure,
    // not try another form on the same text.
    text.remove_prefix(count);
    return count >= min;
}

// Consumes the character only on a match, so callers can test for one alternative after another.
bool ReadChar(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

/// The fraction after a seconds' point, up to 7 digits (ticks); more digits are read and dropped.
bool ReadFraction(std::string_view& text, Ticks& ticks) {
    ticks = 0;
    int count = 0;
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
        if (count < 7) {
            ticks = ticks * 10 + (text.front() - '0');
        }
        ++count;
        text.remove_prefix(1);
    }
    // Pads short fractions up to ticks: ".5" reads as 5 and is multiplied by ten six times, to
    // 5'000'000 ticks or half a second.
    for (int i = count; i < 7; ++i) {
        ticks *= 10;
    }
    return count > 0;
}

// Reads Z or a signed hh:mm, positive east of UTC. "-03:30" becomes -(3 * 60 + 30) * 60 = -12'600
// seconds, in ticks.
bool ReadOffset(std::string_view& text, Ticks& offset) {
    if (ReadChar(text, 'Z')) {
        offset = 0;
        return true;
    }
    int sign = ReadChar(text, '+') ? 1 : ReadChar(text, '-') ? -1 : 0;
    int hours = 0, minutes = 0;
    if (sign == 0 || !ReadNumber(text, 2, 2, hours) || !ReadChar(text, ':') ||
        !ReadNumber(text, 2, 2, minutes) || hours > 14 || minutes > 59) {
        return false;
    }
    offset = sign * (hours * 60 + minutes) * 60 * TicksPerSecond;
    return true;
}

// Reads AM or PM in upper or lower case and leaves the text untouched when neither is there.
bool ReadMeridiem(std::string_view& text, bool& pm) {
    if (text.size() < 2 || std::toupper(static_cast<unsigned char>(text[1])) != 'M') {
        return false;
    }
    char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (first != 'A' && first != 'P') {
        return false;
    }
    pm = first == 'P';
    text.remove_prefix(2);
    return true;
}

} // namespace

DateTime DateTime::FromTicks(Ticks ticks) {
    return DateTime(std::clamp<Ticks>(ticks, 0, MaxTicks));
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond) {
    // The month is tested before DaysInMonth is called, which relies on it. A second of 60 is
    // refused, so leap seconds have no representation.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    // Day 0 is 0001-01-01, where the tick count starts.
    Ticks days = DaysFromCivil(year, month, day) - DaysBeforeYear1;
    Ticks seconds = (hour * 60 + minute) * 60 + second;
    return DateTime(days * TicksPerDay + seconds * TicksPerSecond + millisecond * Ticks{10'000});
}

DateTime DateTime::UtcNow() {
    return FromTicks(Clock::Current().UtcNow());
}

DateTime DateTime::Now() {
    return FromTicks(Clock::Current().LocalNow());
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}

DayOfWeek DateTime::WeekDay() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((DayNumber() + 1) % 7);
}

int DateTime::DayOfYear() const {
    // The added one makes 1 January day 1, not day 0.
    return static_cast<int>(DayNumber() - FromCalendar(Year(), 1, 1)->DayNumber()) + 1;
}

DateTime DateTime::AddTicks(Ticks ticks) const {
    // Saturate before adding, so that the sum itself cannot overflow.
    if (ticks > MaxTicks - ticks_) {
        return DateTime(MaxTicks);
    }
    // The stored ticks are not negative, so negating them cannot overflow; a step back beyond the
    // start stops at 0.
    if (ticks < -ticks_) {
        return DateTime(0);
    }
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
    double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    // NaN leaves the time unchanged and must be caught here, because clamp would let it through to
    // the cast.
    if (std::isnan(ticks)) {
        return *this;
    }
    // Clamped while still a double, since casting a value outside the integer's range is
    // undefined. Infinities become the largest step either way, and AddTicks then saturates.
    return AddTicks(
        static_cast<Ticks>(std::clamp(ticks, -static_cast<double>(MaxTicks), static_cast<double>(MaxTicks))));
}

// Expects a UTC value; a local one would have the offset added twice.
DateTime DateTime::ToLocal() const {
    return AddTicks(Clock::Current().LocalOffset(ticks_));
}

DateTime DateTime::ToUtc() const {
    // The offset belongs to the UTC instant; looking it up at the wall time is off only inside the hour
    // that a daylight-saving change repeats or skips.
    return AddTicks(-Clock::Current().LocalOffset(ticks_));
}

// Prints the stored time as it stands and appends the offset without applying it, so the value
// must already be the wall time at that offset.
std::string DateTime::ToIso8601(Ticks offset) const {
    Civil civil = CivilOf(ticks_);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.year, civil.month, civil.day,
                                   Hour(), Minute(), Second());
    if (Ticks fraction = ticks_ % TicksPerSecond; fraction != 0) {
        // Seven digits keep the leading zeros before the trailing ones are cut: 1'230 ticks become
        // "0001230" and then ".000123". The fraction is not zero here, so a digit to stop at is
        // always found.
        std::string digits = fmt::format("{:07}", fraction);
        text += "." + digits.substr(0, digits.find_last_not_of('0') + 1);
    }
    // The sign is written separately, so the minutes are taken from the absolute value: 5.5 hours
    // give 330 minutes and "+05:30".
    Ticks minutes = std::abs(offset) / (60 * TicksPerSecond);
    return text + fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::string DateTime::ToIso8601Utc() const {
    std::string text = ToIso8601(0);
    // Drops the six characters of "+00:00" to make room for the Z.
    text.resize(text.size() - 6);
    return text + "Z";
}

std::string DateTime::ToIso8601Local() const {
    // The stored time is local, but the clock wants a UTC instant to find the offset.
    return ToIso8601(Clock::Current().LocalOffset(ToUtc().ticks_));
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text, Ticks* offset) {
    int year, month, day, hour, minute, second;
    if (!ReadNumber(text, 4, 4, year) || !ReadChar(text, '-') || !ReadNumber(text, 2, 2, month) ||
        !ReadChar(text, '-') || !ReadNumber(text, 2, 2, day) || !ReadChar(text, 'T') ||
        !ReadNumber(text, 2, 2, hour) || !ReadChar(text, ':') || !ReadNumber(text, 2, 2, minute) ||
        !ReadChar(text, ':') || !ReadNumber(text, 2, 2, second)) {
        return std::nullopt;
    }
    Ticks fraction = 0;
    // A point must be followed by at least one digit; a missing point means no fraction.
    if (ReadChar(text, '.') && !ReadFraction(text, fraction)) {
        return std::nullopt;
    }
    std::optional<DateTime> wall = FromCalendar(year, month, day, hour, minute, second);
    if (!wall) {
        return std::nullopt;
    }
    *wall = wall->AddTicks(fraction);
    Ticks written = 0;
    // Text without a zone is taken as local time, and the offset is worked out from the conversion
    // so that both cases end in the same subtraction.
    if (text.empty()) {
        DateTime utc = wall->ToUtc();
        written = wall->ticks_ - utc.ticks_;
    } else if (!ReadOffset(text, written) || !text.empty()) {
        return std::nullopt;
    }
    if (offset != nullptr) {
        *offset = written;
    }
    // Wall time less its offset is UTC: 12:00 at +02:00 gives 10:00.
    return wall->AddTicks(-written);
}

std::string DateTime::ToDayText() const {
    Civil civil = CivilOf(ticks_);
    // Hours 0 and 12 are both written as 12, told apart by AM and PM; 13 becomes 1 PM. Fractions
    // of a second are not written, so they are lost on reading back.
    int hour12 = Hour() % 12 == 0 ? 12 : Hour() % 12;
    return fmt::format("{}/{}/{:04} {:02}:{:02}:{:02} {}", civil.day, civil.month, civil.year, hour12,
                       Minute(), Second(), Hour() < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::ParseDayText(std::string_view text) {
    int day, month, year, hour, minute, second;
    bool pm = false;
    if (!ReadNumber(text, 1, 2, day) || !ReadChar(text, '/') || !ReadNumber(text, 1, 2, month) ||
        !ReadChar(text, '/') || !ReadNumber(text, 4, 4, year) || !ReadChar(text, ' ') ||
        !ReadNumber(text, 1, 2, hour) || !ReadChar(text, ':') || !ReadNumber(text, 1, 2, minute) ||
        !ReadChar(text, ':') || !ReadNumber(text, 1, 2, second) || !ReadChar(text, ' ') ||
        !ReadMeridiem(text, pm) || !text.empty() || hour < 1 || hour > 12) {
        return std::nullopt;
    }
    // Taking the hour modulo 12 first makes 12 AM hour 0 and 12 PM hour 12, while 1 PM becomes 13.
    // The hour had to be checked above, because the modulo would turn 15 into a valid 3. No zone
    // is applied.
    return FromCalendar(year, month, day, hour % 12 + (pm ? 12 : 0), minute, second);
}

} // namespace engine
