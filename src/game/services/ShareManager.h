#pragma once

#include <string>

#include "platform/system/Files.h"

namespace velo::ShareManager {

/// Hands a PNG to the desktop, whose own programs share it; the desktop has no sheet that takes a message with it, so
/// the message goes to the log beside the picture's name.
void ShareImage(const std::string& text, const Path& picture);

}  // namespace velo::ShareManager
