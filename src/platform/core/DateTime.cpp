/*
 * Converts between tick counts, calendar fields and patterned text. Format and Parse walk a
 * pattern in the same way, one run of equal letters at a time, and share the letter table in
 * FieldFor. Parse hands its fields to From, which decides whether the date exists, while Calendar
 * goes the other way.
 */
#include "platform/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace platform {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max();
// 719162, the days from 1 January of year 1 to 1 January 1970; it shifts between chrono's day
// count and this one.
constexpr std::int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / kTicksPerDay;
constexpr std::size_t kFractionDigits = 7;

int* FieldFor(char letter, CalendarDate& date) {
    switch (letter) {
    case 'y': return &date.year;
    case 'M': return &date.month;
    case 'd': return &date.day;
    case 'H': return &date.hour;
    case 'm': return &date.minute;
    case 's': return &date.second;
    default: return nullptr;
    }
}

/// Removes and returns the run of equal letters at the start of `pattern`.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty, as its first letter is read. "yyyy-MM" yields "yyyy", "-" and
    // "MM" in turn.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * kTicksPerSecond;
    if (std::isnan(ticks))
        return {};
    // As a double the limit rounds up to 2^63, so >= keeps every value that llround could not
    // represent away from it, infinities included.
    if (std::abs(ticks) >= double(kLongest))
        return {ticks > 0 ? kLongest : -kLongest};
    return {std::llround(ticks)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so the sign of either operand tells the
    // direction.
    return {__builtin_add_overflow(ticks, other.ticks, &sum) ? (other.ticks > 0 ? kLongest : -kLongest) : sum};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t rest = 0;
    return {__builtin_sub_overflow(ticks, other.ticks, &rest) ? (other.ticks < 0 ? kLongest : -kLongest) : rest};
}

std::optional<DateTime> DateTime::From(const CalendarDate& date) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // Checked before chrono sees the values, because its month and day types are a byte wide. What
    // remains for ok() is the length of the month, such as 30 February.
    if (!within(date.year, 1, 9999) || !within(date.month, 1, 12) || !within(date.day, 1, 31) ||
        !within(date.hour, 0, 23) || !within(date.minute, 0, 59) || !within(date.second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day day = chrono::year(date.year) / date.month / date.day;
    if (!day.ok())
        return std::nullopt;
    const std::int64_t days = chrono::sys_days(day).time_since_epoch().count() + kUnixEpochDay;
    return DateTime{days * kTicksPerDay + date.hour * kTicksPerHour + date.minute * kTicksPerMinute +
                    date.second * kTicksPerSecond};
}

CalendarDate DateTime::Calendar() const {
    // Ticks can be set to anything, so they are first held to the years the calendar covers.
    const TimeSpan span{std::clamp<std::int64_t>(ticks, 0, kMaxTicks)};
    const chrono::year_month_day day{chrono::sys_days(chrono::days(span.Days() - kUnixEpochDay))};
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())), span.Hours(), span.Minutes(),
            span.Seconds()};
}

std::string DateTime::Format(std::string_view pattern) const {
    CalendarDate date = Calendar();
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        // The run length is a minimum width: year 7 under "yyyy" is "0007". Fractions are cut, not
        // rounded: 1234567 ticks under "fff" give "123".
        if (const int* field = FieldFor(run[0], date))
            text += fmt::format("{:0{}}", *field, run.size());
        else if (run[0] == 'f')
            text += fmt::format("{:0{}}", ticks % kTicksPerSecond, kFractionDigits).substr(0, run.size());
        else
            text += run;
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size())
        return std::nullopt;
    // Fields that the pattern does not mention keep their defaults, so "HH:mm" yields a time on 1
    // January of year 1.
    CalendarDate date;
    TimeSpan fraction;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        std::string piece(text.substr(0, run.size()));
        text.remove_prefix(run.size());
        int* field = FieldFor(run[0], date);
        if (!field && run[0] != 'f') {
            if (piece != run)
                return std::nullopt;
        } else if (piece.size() > kFractionDigits || piece.find_first_not_of("0123456789") != std::string::npos) {
            // Refuses signs and spaces, which stoi would accept, and keeps the number short enough
            // for an int.
            return std::nullopt;
        } else if (field) {
            *field = std::stoi(piece);
        } else {
            // Digits count from the left: "5" becomes "5000000", half a second.
            piece.resize(kFractionDigits, '0');
            fraction.ticks = std::stoi(piece);
        }
    }
    const std::optional<DateTime> whole = From(date);
    return whole ? std::optional(*whole + fraction) : std::nullopt;
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {std::clamp<std::int64_t>((TimeSpan{ticks} + span).ticks, 0, kMaxTicks)};
}

} // namespace platform
