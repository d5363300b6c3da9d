#pragma once

#include <string>
#include <string_view>

namespace velo {

/// 32 lower-case hexadecimal digits. A checksum, and no protection against anyone who means harm.
std::string Md5Hex(std::string_view bytes);

}  // namespace velo
