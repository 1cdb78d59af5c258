#pragma once

#include "protocol/encoding/ByteStream.h"

#include <fmt/format.h>

#include <cctype>
#include <string>
#include <string_view>

namespace qv {

/// "6F 03" and the like.
inline std::string ToHex(ByteSpan bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

/// Pairs of hexadecimal digits; blanks between them are ignored.
inline Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    std::string digits;
    for (const char c : hex)
        if (!std::isspace(static_cast<unsigned char>(c)))
            digits += c;
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace qv
