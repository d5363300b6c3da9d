/*
 * Answers with the version text that was fixed when the program was built.
 */
#include "platform/system/Version.h"

namespace velo {

std::string_view ProgramVersion() { return VELOSTRAND_VERSION; }

}  // namespace velo
