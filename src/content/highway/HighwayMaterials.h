#pragma once

#include "content/highway/HighwayPlan.h"
#include "engine/render/Material.h"

namespace velo {

/// Scenery further off than this has gone into the fog. The chain of segments always reaches as far.
inline constexpr float kSightDistance = 600;

/// Vertex-coloured. Scenery takes less fog than traffic, which has to be hidden where it appears.
const MaterialPtr& SceneryMaterial();
MaterialPtr SceneryMaterial(std::string_view shader, TexturePtr texture);

/// One stretch of road from z = 0, and the asphalt and markings that go on it.
const MeshPtr& RoadMesh();
MaterialPtr RoadMaterial(const HighwayPlan& plan);

}  // namespace velo
