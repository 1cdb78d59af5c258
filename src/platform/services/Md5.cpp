/*
 * Hashes bytes in one OpenSSL call and can write the digest as text.
 */
#include "platform/services/Md5.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
    std::array<std::uint8_t, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return digest;
}

std::string Md5Hex(std::string_view bytes) {
    // The format applies to each byte, so 10 becomes "0a" and the length stays 32.
    return fmt::format("{:02x}", fmt::join(Md5(bytes), ""));
}

} // namespace platform
