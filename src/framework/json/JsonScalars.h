#pragma once

#include "framework/json/JsonNode.h"
#include "platform/core/DateTime.h"

#include <concepts>
#include <cstdint>

/// The text of each scalar type, the same in every language.
namespace qv::Fenwix::json {

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <class T>
concept Scalar = OneOf<T, bool, std::uint8_t, std::int32_t, std::int64_t, float, double, std::string, DateTime>;

std::string ScalarText(bool value);
std::string ScalarText(std::int32_t value);
std::string ScalarText(std::int64_t value);
std::string ScalarText(float value);
std::string ScalarText(double value);
std::string ScalarText(DateTime value);
inline std::string ScalarText(const std::string& value) {
    return value;
}

/// Forgiving: a text that is no number reads as 0. Only 64-bit integers and dates throw for a wrong text.
void ReadScalar(const std::string& text, bool& value);
void ReadScalar(const std::string& text, std::uint8_t& value);
void ReadScalar(const std::string& text, std::int32_t& value);
void ReadScalar(const std::string& text, std::int64_t& value);
void ReadScalar(const std::string& text, float& value);
void ReadScalar(const std::string& text, double& value);
void ReadScalar(const std::string& text, DateTime& value);
inline void ReadScalar(const std::string& text, std::string& value) {
    value = text;
}

/// Whether the node is the word null, in any case.
bool IsNull(const JsonNode& node);

[[noreturn]] void ThrowMismatch(const std::string& expected, const JsonNode& found);

} // namespace qv::Fenwix::json
