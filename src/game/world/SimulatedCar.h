#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace velo {

/// A car of a fixed course, which drives on whether or not a pooled car is showing it.
// TODO(#6): the simulation, and the conversions from and to `SerCar`.
struct SimulatedCar {
    std::string name;  ///< Its template's.
    float signalSeed = -1;
    float secondsUntilSignal = 0, secondsUntilLaneChange = 0, changeLaneLength = 0;
    float laneOffset = 0;
    int currentLane = 0;
    Vec3 currentPosition;
};

}  // namespace velo
