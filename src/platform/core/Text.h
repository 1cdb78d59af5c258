#pragma once

#include "platform/core/Base.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8 in std::string. Numbers are read and written the same way in every language.
namespace platform::text {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The character at `offset`, which moves past it. An invalid sequence gives kReplacement.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// `bytes` with every invalid sequence replaced by kReplacement.
std::string Sanitized(std::string_view bytes);

/// The length in 16-bit units, which is how the servers count.
std::size_t Length16(std::string_view text);
/// The longest start of `text` that fits in `units` 16-bit units without splitting a character.
std::string_view Prefix16(std::string_view text, std::size_t units);

/// Case is changed for Latin (with Polish) and Cyrillic letters.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
std::string_view Trimmed(std::string_view text);
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text, blanks around it aside, must be the number.
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

} // namespace platform::text
