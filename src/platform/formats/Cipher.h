#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velo {

/// AES-256 in CBC mode with PKCS7 padding, under a key that is derived from a secret by PBKDF2 with HMAC-SHA1.
class AesCipher {
public:
    static constexpr size_t kBlockBytes = 16;

    AesCipher(std::string_view secret, std::string_view salt, int iterations);
    /// Wipes the key.
    ~AesCipher();
    AesCipher(const AesCipher&) = delete;
    AesCipher& operator=(const AesCipher&) = delete;

    /// `iv` is one block long.
    std::string Encrypt(std::string_view iv, std::string_view plain) const { return Run(true, iv, plain); }
    /// A wrong key or damaged data nearly always ends in a `FormatError`.
    std::string Decrypt(std::string_view iv, std::string_view cipher) const { return Run(false, iv, cipher); }

private:
    std::string Run(bool encrypting, std::string_view iv, std::string_view input) const;

    std::array<unsigned char, 32> key_;
};

/// From the system's generator: unpredictable, and untouched by the game's seed.
std::string SecureRandomBytes(size_t count);

/// Padded, without line breaks.
std::string ToBase64(std::string_view bytes);
/// Throws a `FormatError` for a malformed text.
std::string FromBase64(std::string_view text);

}  // namespace velo
