#pragma once

#include "platform/core/Base.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A duration in ticks of 100 ns. Arithmetic saturates, since the operands may come from the network.
struct TimeSpan {
    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The parts as a clock shows them, each with the sign of the whole.
    int Days() const { return int(ticks / kTicksPerDay); }
    int Hours() const { return int(ticks / kTicksPerHour % 24); }
    int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return int(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return int(ticks / kTicksPerMillisecond % 1000); }

    double TotalMilliseconds() const { return double(ticks) / kTicksPerMillisecond; }
    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return double(ticks) / kTicksPerMinute; }
    double TotalHours() const { return double(ticks) / kTicksPerHour; }
    double TotalDays() const { return double(ticks) / kTicksPerDay; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment as the calendar shows it.
struct CalendarDate {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A moment in ticks since the start of 1 January of year 1, with no time zone of its own.
/// The present moment is Time::LocalNow() or Time::UtcNow().
struct DateTime {
    std::int64_t ticks = 0;

    /// The last tick of the year 9999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    /// Empty when the calendar has no such moment.
    static std::optional<DateTime> From(const CalendarDate& date);
    /// Reads what Format writes with the same pattern.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    CalendarDate Calendar() const;
    /// In `pattern`, runs of y, M, d, H, m, s and f (fraction of a second) become that many digits.
    std::string Format(std::string_view pattern) const;

    /// Held to the years 1 to 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan{} - span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan{ticks} - TimeSpan{other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace platform
