/*
 * Hashes bytes with MD5 and spells the digest in hexadecimal.
 */
#include "platform/formats/Digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace velo {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // Two digits to a byte keep leading zeros: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace velo
