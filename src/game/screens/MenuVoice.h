#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace velo {

/// The rider's line for showing off in a menu. A bank that is still loading gets one frame more; without one, nothing
/// is said.
Routine SayMenuTaunt(std::string characterID);

}  // namespace velo
