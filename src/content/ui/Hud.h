#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// `GameUI` with all that it shows, and the toast line. Everything keeps to the corners and the foot of the screen, so
/// that the road ahead is clear. The scene needs `AddInterface` too.
void AddHud(Scene& scene);

}  // namespace velo
