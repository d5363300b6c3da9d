#pragma once

#include <string>

#include "platform/system/Files.h"

namespace velo::ShareManager {

// TODO(#8): hand these to the desktop, and give the end screen its share button.
inline void ShareImage(const std::string& /*text*/, const Path& /*picture*/) {}

}  // namespace velo::ShareManager
