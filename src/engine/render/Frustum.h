#pragma once

#include <array>

#include "engine/math/Shapes.h"

namespace velo {

/// The space that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        const Mat4 rows = glm::transpose(toClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May say yes to a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(planes_, [&box](const Vec4& plane) {
            return Dot(plane, box.center) + Dot(glm::abs(plane), box.extents) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace velo
