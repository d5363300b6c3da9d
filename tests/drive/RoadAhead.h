#pragma once

#include <vector>

namespace velo {
class Player;
}

namespace velo::drive {

/// Something that the rider will draw level with, if both keep their speeds.
struct Obstacle {
    float from, until;  ///< Seconds from now during which the two overlap along the road.
    float left, right;  ///< Its sides then, with all the room that a change of lane may take.
    bool vehicle;
    bool steady;  ///< Its sides can be relied on.
};

/// What can be seen through the windscreen of the next `seconds`, the nearest first.
std::vector<Obstacle> RoadAhead(const Player& rider, float seconds);

}  // namespace velo::drive
