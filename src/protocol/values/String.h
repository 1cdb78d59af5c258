#pragma once

#include "platform/services/Md5.h"

namespace qv::MMO::Common::Utils::String {

/// The MD5 digest of the text as 32 lower-case hexadecimal digits.
inline std::string Hash(std::string_view source) {
    return platform::Md5Hex(source);
}

} // namespace qv::MMO::Common::Utils::String
