#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// What the menus' screens stand in on the title, without the title: the highway's setting, the riders' managers, the
/// camera rig, the interface with its back button, and the store. Gives the interface's panel.
Object& AddMenuSurroundings(Scene& scene);

}  // namespace velo
