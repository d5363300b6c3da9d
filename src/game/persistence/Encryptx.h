#pragma once

#include <string>
#include <string_view>

/// Texts to enciphered Base64 and back: the length of the initialisation vector, that vector, and the AES blocks. An
/// empty argument throws a `std::invalid_argument`.
namespace velo::Encryptx {

/// Gives another text every time.
std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret);

/// Damaged data or a wrong secret throws a `FormatError` or, rarely, gives rubbish.
std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret);

}  // namespace velo::Encryptx
