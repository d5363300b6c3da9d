#pragma once

#include <string_view>

namespace velo {

/// The project's version in CMakeLists.txt: "2.1.0".
std::string_view ProgramVersion();

}  // namespace velo
