#pragma once

#include "platform/core/DateTime.h"

namespace qv::Fenwix {

/// The framework clock, which counts seconds since the start of year 1, and the text form of time spans.
class TimerUtils {
public:
    static constexpr char Dot = '.';

    /// The local time at the first use of the clock.
    static double StartTime();
    /// `StartTime` plus game time, so it stands still while the game is paused.
    static double CurrentTime();

    static double DateTimeToSeconds(DateTime date);
    /// Rounded to milliseconds.
    static DateTime SecondsToDateTime(double seconds);
    /// Today at 05:00 local time, when the game's day starts.
    static DateTime GetDayBegin();

    /// Replaces `from` by `to` after the text's first dot.
    static std::string ConvertTimeSpan(std::string_view text, char from, char to);
    /// "02:03:04" or, with days, "1.02.03.04"; then a dot and seven digits if there is a fraction.
    static std::string TimeSpanToJson(TimeSpan span);
    /// Throws for a text that is not a span.
    static TimeSpan TimeSpanFromJson(std::string_view text);
};

} // namespace qv::Fenwix
