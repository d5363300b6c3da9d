/*
 * Turns a line's points into knots measured from the object's position, each with the distance run
 * so far.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Object.h"

namespace velo {

void LineRenderer::ListKnots(std::vector<Knot>& knots) const {
    float length = 0;
    for (const Vec3& point : points) {
        const Vec3 offset = worldSpace ? Vec3{PreciseVec3{point} - Owner().PrecisePosition()} : Owner().Basis() * point;
        if (!knots.empty()) length += Distance(knots.back().offset, offset);
        knots.push_back({.offset = offset, .distance = length});
    }
    // This takes a second pass because the total is known only now: distances 0, 2 and 8 become 0,
    // 0.25 and 1.
    for (Knot& knot : knots) knot.along = InverseLerp(0, length, knot.distance);
}

}  // namespace velo
