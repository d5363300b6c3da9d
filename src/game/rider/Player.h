#pragma once

#include "game/frame/Script.h"

namespace velo {

/// A rider on a motorcycle.
class Player : public Script {
    // TODO(#4): riding.
};

}  // namespace velo
