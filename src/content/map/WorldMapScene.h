#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// The career map, its camera work and its overlay, hidden until something shows it. In "Title" and in "Game".
void AddWorldMap(Scene& scene);

}  // namespace velo
