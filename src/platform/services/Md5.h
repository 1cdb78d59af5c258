#pragma once

#include "platform/core/Base.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The MD5 digest, for the tags that the servers expect. It protects nothing. Any thread.
std::array<std::uint8_t, 16> Md5(std::string_view bytes);

/// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

} // namespace platform
