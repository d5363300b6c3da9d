#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Marks an object that scrolls.
class UIScroller : public Script {};

}  // namespace velo
