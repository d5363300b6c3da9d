#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// The tutorial's lesson panels under their sliding header, and the first-run choice of controls. Each picture that
/// teaches tilt or touch also shows the keys and the mouse.
void AddTutorial(Scene& scene);

}  // namespace velo
