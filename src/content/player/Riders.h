#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// The managers that a scene needs before it can show a rider.
void AddRiders(Scene& scene);

/// Each bike's set of engine sounds.
void RegisterEngineSounds();

}  // namespace velo
