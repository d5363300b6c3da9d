#pragma once

#include <array>
#include <optional>

#include "engine/math/Shapes.h"

namespace velo {

/// A collider's volume as it stands in the world, with its object's scale worked in.
struct Volume {
    enum class Kind {
        Rounded,  ///< All within `radius` of a segment along the y axis: a capsule, or a sphere.
        Box,
        Plane  ///< All that lies below the centre along the y axis.
    };

    Kind kind = Kind::Rounded;
    PreciseVec3 center;
    Mat3 axes{1};
    Vec3 half;  ///< Half the size of the box or of the segment.
    float radius = 0;

    /// Half the size of the box around it, along the world's axes.
    Vec3 Extents() const;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

/// Where two shapes meet.
struct Manifold {
    struct Point {
        PreciseVec3 position;  ///< On the second shape.
        Vec3 normal;           ///< From the second shape to the first.
        float distance = 0;    ///< Negative where they overlap.
    };

    std::array<Point, 4> points;
    int count = 0;
};

/// The points at which two shapes overlap or are no more than `margin` apart.
Manifold FindContacts(const Volume& first, const Volume& second, float margin);

struct VolumeHit {
    float distance = 0;
    Vec3 normal;
};

/// Where the ray enters the shape. A ray that begins inside never does.
std::optional<VolumeHit> Intersect(const Volume& shape, const Ray& ray);

}  // namespace velo
