#pragma once

#include "content/map/WorldMapLayout.h"
#include "engine/scene/Object.h"

namespace velo {

/// The island of the four regions, its sea and what stands on it, kept clear of the points.
void AddMapLand(Object& map, const MapLayout& layout);

}  // namespace velo
