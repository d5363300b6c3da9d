/*
 * Offers ready-made hazards, roadblocks and a ramp for the road.
 */
#pragma once

#include <vector>

#include "game/world/RoadPrefab.h"

namespace velo {

std::vector<RoadPrefab> HazardPrefabs();
std::vector<Template> RoadblockPrefabs();
Template JumpPrefab();

}  // namespace velo
