#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// Those that open and close a run. `views` is what `AddCameraRig` gave.
void AddCutScenes(Scene& scene, const Object& views);

}  // namespace velo
