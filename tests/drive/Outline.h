#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace velo::drive {

/// A convex shape on the screen, its corners in order round it, in pixels.
using Outline = std::vector<Vec2>;

/// The smallest convex shape around the points.
Outline HullOf(std::vector<Vec2> points);
/// How far apart two shapes stand: 0 where they touch or overlap.
float Apart(const Outline& one, const Outline& other);

}  // namespace velo::drive
