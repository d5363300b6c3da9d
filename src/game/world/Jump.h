#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Marks a ramp.
class Jump : public Script {};

}  // namespace velo
