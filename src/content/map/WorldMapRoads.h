#pragma once

#include <vector>

#include "content/map/WorldMapLayout.h"

namespace velo {

/// The roads that join the paths' own into one network: along each row of paths from coast to coast, and between the
/// rows across the regions' borders, each as a fine line in the map's units. A path's own road lies through its steps;
/// these meet it end to end, heading as it heads, or join another road from the side.
std::vector<std::vector<Vec3>> RoadsBetweenPaths(const MapLayout& layout);

}  // namespace velo
