#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// The stage on which a versus opponent stands, far from the map, and the panel that shows them with its picture.
void AddMapOverlay(Scene& scene);

}  // namespace velo
