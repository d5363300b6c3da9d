/*
 * Computes the world-aligned size of a volume and where a ray enters it. `Intersect` carries the
 * ray into the shape's own frame in double precision, hands it to the routine for that kind of
 * shape, and turns the normal it gets back to the world. Distances are multiples of the ray
 * direction's length, so they are true lengths only for a unit direction.
 */
#include "engine/physics/Volume.h"

#include <limits>

namespace velo {
namespace {

constexpr float kPlaneExtent = 1e9f;

// These work in the shape's own frame.

std::optional<VolumeHit> EnterBox(Vec3 half, const PreciseVec3& origin, const PreciseVec3& direction) {
    // Keeps the latest entry and the earliest exit over the three pairs of faces. With half 1,
    // origin x -5 and direction +x, the ray enters at 4 and leaves at 6.
    double enter = -1, leave = std::numeric_limits<double>::infinity();
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by zero must be avoided:
        // it misses if it starts outside them, else this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1 : 1;
        leave = std::min(leave, (-facing * half[axis] - origin[axis]) / direction[axis]);
        if (const double near = (facing * half[axis] - origin[axis]) / direction[axis]; near > enter) {
            enter = near;
            normal = kZero;
            normal[axis] = facing;
        }
    }
    // A negative entry means that the ray starts inside or the box is behind it.
    if (enter < 0 || enter > leave) return std::nullopt;
    return VolumeHit{static_cast<float>(enter), normal};
}

/// Also serves an endless cylinder, when given a ray that is flattened along its axis.
std::optional<VolumeHit> EnterSphere(double radius, const PreciseVec3& origin, const PreciseVec3& direction) {
    const double a = glm::dot(direction, direction), b = glm::dot(origin, direction);
    const double discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    // `a` is zero when a ray along the cylinder's axis has been flattened to nothing.
    if (a == 0 || discriminant < 0) return std::nullopt;
    const double distance = (-b - std::sqrt(discriminant)) / a;
    if (distance < 0) return std::nullopt;
    return VolumeHit{static_cast<float>(distance), Normalized(Vec3(origin + direction * distance))};
}

std::optional<VolumeHit> EnterRounded(const Volume& shape, const PreciseVec3& origin, const PreciseVec3& direction) {
    const double half = shape.half.y;
    // Starting inside must be ruled out for the whole capsule first, as a ray from within one part
    // could still enter the sphere at an end.
    if (glm::distance(origin, {0, std::clamp(origin.y, -half, half), 0}) < shape.radius) return std::nullopt;
    const PreciseVec3 flatten{1, 0, 1}, end{0, half, 0};
    auto side = EnterSphere(shape.radius, origin * flatten, direction * flatten);
    // The endless cylinder counts only along the segment; beyond that the end spheres decide.
    if (side && std::abs(origin.y + direction.y * side->distance) <= half) return side;
    const auto top = EnterSphere(shape.radius, origin - end, direction);
    const auto bottom = EnterSphere(shape.radius, origin + end, direction);
    return !bottom || (top && top->distance < bottom->distance) ? top : bottom;
}

std::optional<VolumeHit> EnterPlane(const PreciseVec3& origin, const PreciseVec3& direction) {
    if (origin.y < 0 || direction.y >= 0) return std::nullopt;
    return VolumeHit{static_cast<float>(origin.y / -direction.y), kUp};
}

}  // namespace

Vec3 Volume::Extents() const {
    if (kind == Kind::Plane) return Vec3{kPlaneExtent};
    // Each turned half axis adds its reach along each world axis: a cube of half 1 turned 45
    // degrees about y reaches about 1.41 along x. A rounded shape needs `half.x` and `half.z` at
    // zero, or they would widen it.
    return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + radius;
}

std::optional<VolumeHit> Intersect(const Volume& shape, const Ray& ray) {
    // The axes are a pure rotation, so the transpose is the inverse and lengths are kept.
    const glm::dmat3 toLocal = glm::transpose(shape.axes);
    const PreciseVec3 origin = toLocal * (PreciseVec3(ray.origin) - shape.center);
    const PreciseVec3 direction = toLocal * PreciseVec3(ray.direction);
    auto hit = shape.kind == Volume::Kind::Box       ? EnterBox(shape.half, origin, direction)
               : shape.kind == Volume::Kind::Rounded ? EnterRounded(shape, origin, direction)
                                                     : EnterPlane(origin, direction);
    if (hit) hit->normal = shape.axes * hit->normal;
    return hit;
}

}  // namespace velo
