#pragma once

#include "engine/scene/Scene.h"

namespace velo {

class TitleTruck;

/// The truck of the title, with a spare tyre on its nose to be poked.
TitleTruck& AddChasingTruck(Scene& scene, Vec3 position);

}  // namespace velo
