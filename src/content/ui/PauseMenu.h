#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// The `PauseScreen`, whose buttons send their messages to the game manager's object.
void AddPauseMenu(Scene& scene, Object& gameManager);

}  // namespace velo
