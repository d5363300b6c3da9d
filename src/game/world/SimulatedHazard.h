#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace velo {

/// A hazard of a fixed course.
// TODO(#6): the link to the pooled hazard, and the conversions from and to `SerHazard`.
struct SimulatedHazard {
    std::string name;  ///< Its template's.
    Vec3 position;
    int laneNumber = 0;
};

}  // namespace velo
