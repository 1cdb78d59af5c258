/*
 * Reads dates in several spellings, lays JSON text out again and logs parse failures.
 */
#include "framework/json/JSON.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace qv::Fenwix {

DateTime JSON::ParseDateTime(std::string_view text) {
    if (const std::optional<DateTime> stored = DateTime::Parse(text, DATETIME_FORMAT_STRING))
        return *stored;

    std::string plain = text::Replaced(text::Trimmed(text), "T", " ");
    if (plain.ends_with('Z'))
        plain.pop_back();
    const std::size_t dot = plain.find('.');
    // One f per digit after the dot, so 12:30:05.123 gives .fff; the loop below uses at most
    // seven.
    const std::string fraction = dot == std::string::npos ? "" : "." + std::string(plain.size() - dot - 1, 'f');
    constexpr std::size_t kLongestFraction = std::string_view(".fffffff").size();

    // Each day order is tried with seconds, with minutes and alone, and the first pattern that
    // fits wins.
    for (const std::string day : {"yyyy-MM-dd", "MM/dd/yyyy"})
        for (const std::string& time : {" HH:mm:ss" + fraction.substr(0, kLongestFraction), {" HH:mm"}, {}})
            if (const std::optional<DateTime> date = DateTime::Parse(plain, day + time))
                return *date;
    throw JsonError(fmt::format("'{}' is not a date", text));
}

std::string JSON::Format(std::string_view text) {
    const std::optional<JsonNode> tree = Parse(text);
    // Text without a top-level object or array comes back unchanged, while malformed text throws.
    return tree ? tree->ToIndentedString() : std::string(text);
}

void JSON::LogParseFailure(const JsonError& error) {
    Log::Error("Could not parse json: {}", error.what());
}

} // namespace qv::Fenwix
