#pragma once

#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace velo {

// What a level file holds of a course: enough to build it again, car for car.

struct SerHighway {
    int highwayNum = 0;
    float playerSpeed = 0;                  ///< Stored, and never used.
    std::vector<std::string> segmentNames;  ///< In the order of the road.

    int GetHighwayID() const { return highwayNum; }
    bool operator==(const SerHighway&) const = default;
};

/// As the course generator drew it.
struct SerCar {
    std::string prefabName;
    float signalSeed = 0;
    float secondsUntilSignal = 0;
    float secondsUntilLaneChange = 0;
    float changeLaneLength = 0;  ///< Seconds.
    float laneOffset = 0;        ///< Sideways, inside the lane.
    int laneNumber = 0;
    Vec3 startPos;

    bool operator==(const SerCar&) const = default;
};

struct SerHazard {
    std::string prefabName;
    Vec3 position;
    Quat rotation;
    int laneNumber = 0;

    bool operator==(const SerHazard&) const = default;
};

}  // namespace velo
