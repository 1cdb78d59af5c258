/*
 * Provides the framework clock, in seconds, and converts dates and time spans to and from numbers
 * and text. The clock adds the precise running time to a start moment that is stored once. Spans
 * are written in a standard form whose colons become dots after the first dot, and the parser
 * accepts both forms.
 */
#include "framework/timers/TimerUtils.h"

#include "platform/core/Failure.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::Fenwix {
namespace {

constexpr std::size_t kFractionDigits = 7;

RunLocal<double> s_startInSeconds;

/// "[-][d.]hh:mm:ss[.fffffff]"
std::string StandardText(TimeSpan span) {
    // The sign is written once in front; the parts of a negative span are therefore made positive
    // one by one.
    std::string text = span.ticks < 0 ? "-" : "";
    if (span.Days() != 0)
        text += fmt::format("{}.", std::abs(span.Days()));
    text +=
        fmt::format("{:02}:{:02}:{:02}", std::abs(span.Hours()), std::abs(span.Minutes()), std::abs(span.Seconds()));
    if (const std::int64_t fraction = std::abs(span.ticks % kTicksPerSecond))
        text += fmt::format(".{:07}", fraction);
    return text;
}

/// Reads a span without its sign, in the standard form or with dots for its colons.
std::optional<TimeSpan> ParseMagnitude(std::string_view span) {
    const bool hasDays = span.find(TimerUtils::Dot) < span.find(':');
    const std::string uniform = (hasDays ? "" : "0:") + text::Replaced(span, ".", ":");
    const std::vector<std::string_view> fields = text::Split(uniform, ':');
    // Four fields are days to seconds, a fifth is the fraction. The character test also rejects
    // signs and spaces inside the span.
    if (fields.size() < 4 || fields.size() > 5 || uniform.find_first_not_of("0123456789:") != std::string::npos)
        return std::nullopt;

    std::string fraction(fields.size() == 5 ? fields[4] : "0");
    if (fraction.empty() || fraction.size() > kFractionDigits)
        return std::nullopt;
    // Zeros go on the right because these are decimals: ".5" becomes 5000000 ticks, not 5.
    fraction.resize(kFractionDigits, '0');

    // Each end is exclusive, so 24 hours or 60 minutes are refused rather than carried over. The
    // limit for days keeps the multiplication below within 64 bits.
    const struct {
        std::string_view digits;
        std::int64_t ticks;
        std::int64_t end;
    } parts[] = {{fields[0], kTicksPerDay, std::numeric_limits<std::int64_t>::max() / kTicksPerDay + 1},
                 {fields[1], kTicksPerHour, 24},
                 {fields[2], kTicksPerMinute, 60},
                 {fields[3], kTicksPerSecond, 60},
                 {fraction, 1, kTicksPerSecond}};
    TimeSpan total;
    for (const auto& part : parts) {
        const std::optional<std::int64_t> count = text::ParseInt(part.digits);
        if (!count || *count >= part.end)
            return std::nullopt;
        total = total + TimeSpan{*count * part.ticks};
    }
    return total;
}

} // namespace

double TimerUtils::StartTime() {
    // The local time is read when no start is stored yet; later clock changes do not move
    // CurrentTime.
    return s_startInSeconds.GetOr([] { return std::make_unique<double>(DateTimeToSeconds(Time::LocalNow())); });
}

double TimerUtils::CurrentTime() {
    return StartTime() + Time::Precise();
}

double TimerUtils::DateTimeToSeconds(DateTime date) {
    return static_cast<double>(date.ticks) / kTicksPerSecond;
}

DateTime TimerUtils::SecondsToDateTime(double seconds) {
    // Clamps to the calendar before rounding, since llround has no defined result for huge values.
    // fmax ignores a NaN, which thus becomes 0.
    const double inCalendar = std::fmin(std::fmax(seconds, 0), DateTimeToSeconds({DateTime::kMaxTicks}));
    return DateTime{} + TimeSpan{std::llround(inCalendar * 1000) * kTicksPerMillisecond};
}

DateTime TimerUtils::GetDayBegin() {
    const std::int64_t now = Time::LocalNow().ticks;
    // Midnight plus five hours on the current date. At 03:00 the result is therefore still two
    // hours ahead.
    return {now - now % kTicksPerDay + 5 * kTicksPerHour};
}

std::string TimerUtils::ConvertTimeSpan(std::string_view text, char from, char to) {
    std::string converted(text);
    if (const auto dot = std::ranges::find(converted, Dot); dot != converted.end())
        std::replace(dot + 1, converted.end(), from, to);
    return converted;
}

std::string TimerUtils::TimeSpanToJson(TimeSpan span) {
    return ConvertTimeSpan(StandardText(span), ':', Dot);
}

TimeSpan TimerUtils::TimeSpanFromJson(std::string_view text) {
    const bool negative = text.starts_with('-');
    // The sign is cut off here because the parser refuses one; it is applied to the whole span at
    // the end.
    const std::optional<TimeSpan> magnitude = ParseMagnitude(text.substr(negative ? 1 : 0));
    if (!magnitude)
        throw Failure(fmt::format("'{}' is not a time span", text));
    return negative ? TimeSpan{} - *magnitude : *magnitude;
}

} // namespace qv::Fenwix
