/*
 * Enciphers a text with AES and wraps it in Base64, and reads it back. Both directions build their
 * cipher in the same helper, so a text can be read only while the secret, the salt and the
 * iteration count are those that it was written with.
 */
#include "game/persistence/Encryptx.h"

#include "platform/formats/ByteReader.h"
#include "platform/formats/ByteWriter.h"
#include "platform/formats/Cipher.h"
#include "platform/system/Config.h"

namespace velo::Encryptx {
namespace {

constexpr int kIterations = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

AesCipher CipherFor(std::string_view sharedSecret) {
    if (sharedSecret.empty()) throw std::invalid_argument("sharedSecret");
    return {sharedSecret, Config::Text("cipher.salt"), kIterations};
}

std::string_view ReadByteArray(ByteReader& stream) {
    // The four bytes of the length must be there before they are read, and the length is then held
    // against what is left, so a text that was cut short throws instead of being read past its
    // end.
    if (stream.Remaining() < sizeof(uint32_t))
        throw FormatError("Stream did not contain properly formatted byte array");
    const auto length = stream.Read<uint32_t>();
    if (length > stream.Remaining()) throw FormatError("Did not read byte array properly");
    return stream.Take(length);
}

}  // namespace

std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    const std::string iv = SecureRandomBytes(AesCipher::kBlockBytes);
    ByteWriter stream;
    stream.Write(static_cast<uint32_t>(iv.size()));
    return ToBase64(stream.bytes + iv + CipherFor(sharedSecret).Encrypt(iv, plainText));
}

std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) {
    if (cipherText.empty()) throw std::invalid_argument("cipherText");
    const AesCipher cipher = CipherFor(sharedSecret);
    const std::string bytes = FromBase64(cipherText);
    ByteReader stream(bytes);
    // With a vector of 16 bytes the blocks start at byte 20. The vector is a view into `bytes`,
    // which must outlive the decryption.
    const std::string_view iv = ReadByteArray(stream);
    std::string text = cipher.Decrypt(iv, stream.Take(stream.Remaining()));
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace velo::Encryptx
