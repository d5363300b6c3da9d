#pragma once

#include <vector>

#include "game/map/WorldMapPinItem.h"
#include "game/map/WorldMapPointsInfo.h"

namespace velo {

/// Every pin that the save and the timers call for now, with freshly drawn rewards: the paths, the single challenges,
/// the next opponent, the boxes and the free ride. A box that is due is started here.
std::vector<MapPin> BuildMapCandidates(const WorldMapPointsInfo& points);

/// Null without a next opponent.
MapPin BuildPlayerChallengePin();

}  // namespace velo
