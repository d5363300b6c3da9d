/*
 * Wraps OpenSSL's encryption, random bytes and Base64. A cipher derives its key once, when it is
 * built, and each run has a context of its own, so runs share only the key.
 */
#include "platform/formats/Cipher.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/formats/FormatError.h"

namespace velo {
namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Require(int succeeded) {
    // Some of the library's functions report failure as 0 and others as a negative number, so only
    // 1 passes.
    if (succeeded != 1) throw std::runtime_error("the cipher library failed");
}

}  // namespace

AesCipher::AesCipher(std::string_view secret, std::string_view salt, int iterations) {
    Require(PKCS5_PBKDF2_HMAC_SHA1(secret.data(), Length(secret), In(salt), Length(salt), iterations,
                                   static_cast<int>(key_.size()), key_.data()));
}

AesCipher::~AesCipher() { OPENSSL_cleanse(key_.data(), key_.size()); }

std::string AesCipher::Run(bool encrypting, std::string_view iv, std::string_view input) const {
    if (iv.size() != kBlockBytes) throw FormatError("the initialisation vector is not one block long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // A context that could not be allocated ends the test as false, and `Require` throws before
    // the library uses it.
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key_.data(), In(iv), encrypting));

    // Padding adds 1 to 16 bytes, so one block more is enough: 16 bytes of plain text become 32.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0, tail = 0;
    Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)));
    // When decrypting, input that is not whole blocks fails here too.
    if (!EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) throw FormatError("the padding is invalid");
    output.resize(body + tail);
    return output;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)));
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Three bytes make four digits. The 5 covers a last partial group and the zero byte that the
    // library appends: 4 bytes reserve 9, and 8 remain.
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    // The library reads padding as zeros, wherever it stands.
    const size_t digits = text.find_last_not_of('=') + 1;
    const size_t padding = text.size() - digits;
    // "QQ==" passes, but "Q=Q=" fails, because its first '=' stands before the last digit. White
    // space is refused because the library would trim it at the ends.
    const bool wellFormed = text.size() % 4 == 0 && padding <= 2 && text.find_first_of("= \t\r\n") >= digits;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (!wellFormed || EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes)) {
        throw FormatError("the text is not Base64");
    }
    // "QQ==" decodes to three bytes, and the two that stand for padding are dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace velo
