#pragma once

#include "engine/scene/Template.h"

namespace velo {

/// The template of a vehicle or a hazard, with what a course needs to know before any is built.
struct RoadPrefab : Template {
    float length = 0;  ///< The `length` of its `Car` or `Hazard`.
};

}  // namespace velo
