#pragma once

#include "engine/math/Vector.h"

namespace velo {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Of unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    Bounds Including(const Bounds& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
    }
    bool Contains(Vec3 point) const { return Intersects({point, {}}); }
    /// To the nearest point of the box; 0 from inside it.
    float DistanceTo(Vec3 point) const { return Length(glm::max(glm::abs(point - center) - extents, 0.f)); }

    /// The box around this one after it is turned and scaled by `basis` and moved by `offset`.
    Bounds Transformed(const Mat3& basis, Vec3 offset) const {
        return {basis * center + offset, Mat3{glm::abs(basis[0]), glm::abs(basis[1]), glm::abs(basis[2])} * extents};
    }
};

/// `position` is the bottom-left corner.
struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 Min() const { return position; }
    Vec2 Max() const { return position + size; }
    Vec2 Center() const { return position + size / 2.f; }
    Vec2 PointAt(Vec2 fraction) const { return position + size * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace velo
