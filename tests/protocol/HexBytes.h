#pragma once

#include "protocol/encoding/ByteStream.h"

#include <fmt/format.h>

#include <sstream>

namespace qv {

/// "6F 03" and the like.
inline std::string ToHex(ByteSpan bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

inline Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    std::istringstream in(hex);
    for (unsigned byte = 0; in >> std::hex >> byte;)
        bytes.push_back(static_cast<uint8_t>(byte));
    return bytes;
}

} // namespace qv
