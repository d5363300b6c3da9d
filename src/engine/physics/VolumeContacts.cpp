/*
 * Finds up to four contact points between two volumes. `FindContacts` orders the pair by kind, so
 * that one routine serves each combination, and that routine feeds its points to a `Collector`,
 * which drops those beyond the margin. Planes are met by plain arithmetic, while boxes and rounded
 * shapes go through Bullet's detectors, which report to the same collector by its callback.
 */
#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Volume.h"

namespace velo {
namespace {

using Detector = btDiscreteCollisionDetectorInterface;

/// Keeps the deepest of the points that are within the margin.
class Collector final : public Detector::Result {
public:
    explicit Collector(float margin) : margin(margin) {}

    void Add(const Manifold::Point& point) {
        if (point.distance > margin) return;
        if (manifold.count < std::ssize(manifold.points)) {
            manifold.points[manifold.count++] = point;
            return;
        }
        // Once full, a new point must be deeper than the shallowest one kept, whose place it
        // takes; on a tie the old point stays.
        Manifold::Point& shallowest = *std::ranges::max_element(manifold.points, {}, &Manifold::Point::distance);
        if (point.distance < shallowest.distance) shallowest = point;
    }

    void addContactPoint(const btVector3& normal, const btVector3& position, btScalar distance) override {
        // Adding the padding turns the distance between enlarged shapes back into the real one,
        // before the margin is tested.
        Add({FromBullet(position), FromBullet(normal), static_cast<float>(distance) + padding});
    }
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}

    const float margin;
    float padding = 0;  ///< By how much the shapes that Bullet sees were enlarged.
    Manifold manifold;
};

Detector::ClosestPointInput Poses(const Volume& first, const Volume& second) {
    Detector::ClosestPointInput input;
    input.m_transformA = ToBullet(first.axes, first.center);
    input.m_transformB = ToBullet(second.axes, second.center);
    return input;
}

void MeetPlane(const Volume& shape, const Volume& plane, Collector& found) {
    const Vec3 up = plane.axes[1];
    const auto addCorner = [&](Vec3 signs) {
        const PreciseVec3 corner = shape.center + PreciseVec3(shape.axes * (shape.half * signs));
        // Measured in double precision and narrowed only afterwards, so that a place far from the
        // world's origin costs no accuracy.
        const double height = glm::dot(corner - plane.center, PreciseVec3(up));
        found.Add({corner - PreciseVec3(up) * height, up, static_cast<float>(height) - shape.radius});
    };
    if (shape.kind == Volume::Kind::Box) {
        for (int bits = 0; bits < 8; ++bits) addCorner({bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1});
    } else {
        // The radius is taken off the height of each end of the segment. A sphere's two ends
        // coincide, so it adds just one.
        addCorner(kUp);
        if (shape.half.y > 0) addCorner(-kUp);
    }
}

void MeetBoxes(const Volume& first, const Volume& second, Collector& found) {
    // This detector reports overlaps only.
    found.padding = found.margin;
    // Growing the first box by the margin makes a near miss an overlap. With a margin of 0.02,
    // boxes 0.01 apart overlap by 0.01, and -0.01 + 0.02 gives back the gap of 0.01.
    const btBoxShape a(ToBullet(first.half + found.padding)), b(ToBullet(second.half));
    btBoxBoxDetector(&a, &b).getClosestPoints(Poses(first, second), found, nullptr);
}

void MeetAtClosestPoint(const Volume& rounded, const Volume& other, Collector& found) {
    // Bullet's capsule height runs between the centres of its end spheres, which is the whole
    // segment.
    const btCapsuleShape a(rounded.radius, 2 * rounded.half.y);
    const auto meet = [&](const btConvexShape& b) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(Poses(rounded, other), found, nullptr);
    };
    if (other.kind == Volume::Kind::Rounded) return meet(btCapsuleShape(other.radius, 2 * other.half.y));
    btBoxShape box(ToBullet(other.half));
    // With a margin, the closest-point search would see the box with rounded edges.
    box.setMargin(0);
    meet(box);
}

void MeetRounded(const Volume& rounded, const Volume& other, Collector& found) {
    MeetAtClosestPoint(rounded, other, found);
    // If even the closest point is out of reach, the ends are too.
    if (found.manifold.count == 0 || rounded.half.y == 0) return;
    // On one point alone a capsule that lies on a face would rock for ever.
    for (const float end : {-rounded.half.y, rounded.half.y}) {
        const PreciseVec3 center = rounded.center + PreciseVec3(rounded.axes[1] * end);
        // Each end is tried as a sphere, for `kind` defaults to `Rounded` and `half` is left at
        // zero.
        MeetAtClosestPoint({.center = center, .radius = rounded.radius}, other, found);
    }
}

}  // namespace

Manifold FindContacts(const Volume& first, const Volume& second, float margin) {
    // Relies on the order of `Volume::Kind`: rounded, box, plane. The swapped call is already in
    // order, so this recurses once at most.
    if (first.kind > second.kind) {
        Manifold manifold = FindContacts(second, first, margin);
        for (Manifold::Point& point : manifold.points) {
            // Moves the point onto the other shape, and must come before the normal is flipped.
            // For a plane given first and a corner 0.01 above it, the point rises by 0.01 to the
            // corner and the normal then points down.
            point.position += PreciseVec3(point.normal * point.distance);
            point.normal = -point.normal;
        }
        return manifold;
    }
    Collector found(margin);
    // Two planes yield no contacts.
    if (second.kind == Volume::Kind::Plane) {
        if (first.kind != Volume::Kind::Plane) MeetPlane(first, second, found);
    } else if (first.kind == Volume::Kind::Box) {
        MeetBoxes(first, second, found);
    } else {
        MeetRounded(first, second, found);
    }
    return found.manifold;
}

}  // namespace velo
