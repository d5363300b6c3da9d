#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace velo {

/// A point of the uniform Catmull-Rom spline through the nodes, each span taking an equal share of 0..1. The spline is
/// closed if the first and last nodes are the same. Zero when there are none.
Vec3 CatmullRomPoint(std::span<const Vec3> nodes, float fraction);

/// The same spline from its first node to its last, with `subdivisions` steps to a span.
std::vector<Vec3> CatmullRomPoints(std::span<const Vec3> nodes, int subdivisions);

}  // namespace velo
