#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// The `GameCamera` with its shake, sway, masks, vignettes and flash, and the views of a run and of the title. Gives
/// the object "Camera Views", to which a scene may add views of its own.
Object& AddCameraRig(Scene& scene);

}  // namespace velo
