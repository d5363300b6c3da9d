#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// The stage on which the two riders of a versus run stand while the result is counted: high above the road, out of
/// sight of everything else.
void AddVersusSet(Scene& scene);

}  // namespace velo
