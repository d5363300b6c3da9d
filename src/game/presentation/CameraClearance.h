#pragma once

#include "engine/math/Vector.h"

// Where a scripted camera may stand without looking out of a vehicle, a hazard or a wall.
namespace velo::CameraClearance {

/// Nothing solid within `radius` of `place`, and nothing between it and `subject`.
bool ClearSight(const PreciseVec3& place, const PreciseVec3& subject, float radius = 0.5f);
/// Nothing solid along the way that a camera at `place` will travel.
bool ClearPath(const PreciseVec3& place, Vec3 direction, float distance);

}  // namespace velo::CameraClearance
