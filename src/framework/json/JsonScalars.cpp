/*
 * Converts scalar values to JSON text and back through two overload sets, ScalarText and
 * ReadScalar, which are meant to mirror each other. Narrow types go through a wider one: bytes
 * through 32-bit integers, those through 64-bit ones, floats through doubles. A change to a wide
 * overload therefore also changes the narrow ones.
 */
#include "framework/json/JsonScalars.h"

#include "framework/json/JSON.h"
#include "platform/core/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace qv::Fenwix::json {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string FloatText(double value, int digits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // A negative zero compares equal to 0 and is replaced, so it prints as "0" and not "-0". The
    // digit count hides the noise of widening: 0.1f prints as "0.1" with 7 digits.
    return fmt::format("{:.{}G}", value == 0 ? 0.0 : value, digits);
}

} // namespace

std::string ScalarText(bool value) {
    return value ? "True" : "False";
}

std::string ScalarText(std::int32_t value) {
    return std::to_string(value);
}

std::string ScalarText(std::int64_t value) {
    return std::to_string(value);
}

std::string ScalarText(float value) {
    return FloatText(value, 7);
}

std::string ScalarText(double value) {
    return FloatText(value, 15);
}

std::string ScalarText(DateTime value) {
    return value.Format(JSON::DATETIME_FORMAT_STRING);
}

void ReadScalar(const std::string& text, bool& value) {
    // Text other than "false" counts as true, even "0"; empty text is false.
    value = !text.empty() && text::Lower(text::Trimmed(text)) != "false";
}

void ReadScalar(const std::string& text, std::uint8_t& value) {
    std::int32_t wide = 0;
    ReadScalar(text, wide);
    // The cast keeps the low eight bits, so "300" reads as 44.
    value = static_cast<std::uint8_t>(wide);
}

void ReadScalar(const std::string& text, std::int32_t& value) {
    const std::int64_t wide = text::ParseInt(text).value_or(0);
    // Without the range test, "4294967297" would wrap to 1; it reads as 0.
    value = std::in_range<std::int32_t>(wide) ? static_cast<std::int32_t>(wide) : 0;
}

void ReadScalar(const std::string& text, std::int64_t& value) {
    const std::optional<std::int64_t> number = text::ParseInt(text);
    if (!number)
        throw JsonError("'" + text + "' is not a 64-bit integer");
    value = *number;
}

void ReadScalar(const std::string& text, float& value) {
    double wide = 0;
    ReadScalar(text, wide);
    // A finite double such as 1e39 has no float counterpart and becomes 0. Infinity is exempt, so
    // it survives the narrowing.
    const bool tooLarge = std::isfinite(wide) && std::abs(wide) > std::numeric_limits<float>::max();
    value = tooLarge ? 0 : static_cast<float>(wide);
}

void ReadScalar(const std::string& text, double& value) {
    // Comparing texts rather than numbers lets NaN match, which never equals itself. The match is
    // exact, including case.
    for (const double special : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
        value = special;
        if (text == ScalarText(special))
            return;
    }
    value = text::ParseNumber(text).value_or(0);
}

void ReadScalar(const std::string& text, DateTime& value) {
    value = JSON::ParseDateTime(text);
}

bool IsNull(const JsonNode& node) {
    return text::Lower(node.Text()) == "null";
}

void ThrowMismatch(const std::string& expected, const JsonNode& found) {
    throw JsonError("Type mismatch - expected " + expected + " but found " + found.ToString());
}

} // namespace qv::Fenwix::json
