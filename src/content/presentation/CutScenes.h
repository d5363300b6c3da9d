#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// Those that open and close a run. `views` are those of the rig.
void AddCutScenes(Scene& scene, const Object& views);

}  // namespace velo
