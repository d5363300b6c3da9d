/*
 * Builds convex hulls and measures the gap between two of them. `HullOf` puts the corners
 * anticlockwise, and `Separates` relies on that order to tell the outer side of an edge from the
 * inner. `Apart` first asks whether any edge separates the shapes, and measures distances from
 * corners to edges only when they do not overlap or one has no area.
 */
#include "drive/Outline.h"

#include <algorithm>

namespace velo::drive {
namespace {

float Cross(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

// `length` is the squared length, which makes `t` the share of the way along the segment. A
// segment of no length, as a single point gives, keeps `t` at 0 and so measures to that point.
float ToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float t = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f) : 0.f;
    return glm::length(point - (from + t * along));
}

/// Whether an edge of `one` has all of `other` strictly on its outer side.
bool Separates(const Outline& one, const Outline& other) {
    for (size_t i = 0; i < one.size(); ++i) {
        const Vec2 from = one[i], to = one[(i + 1) % one.size()];
        // Strictly less, so shapes that merely touch are not separated and stand 0 apart.
        if (std::ranges::all_of(other, [&](Vec2 point) { return Cross(from, to, point) < 0; })) return true;
    }
    return false;
}

}  // namespace

Outline HullOf(std::vector<Vec2> points) {
    // Monotone chain, anticlockwise.
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    Outline hull(2 * points.size());
    size_t size = 0;
    // The lower chain, left to right. Points on a straight line are dropped as well: (0, 0), (5,
    // 0), (10, 0) keeps the two ends.
    for (const Vec2& point : points) {
        while (size >= 2 && Cross(hull[size - 2], hull[size - 1], point) <= 0) --size;
        hull[size++] = point;
    }
    // The upper chain, back from the last point but one. `lower` keeps it from removing the corner
    // where the lower chain ended.
    for (size_t i = points.size() - 1, lower = size + 1; i-- > 0;) {
        while (size >= lower && Cross(hull[size - 2], hull[size - 1], points[i]) <= 0) --size;
        hull[size++] = points[i];
    }
    // The way back ends on the first point again, so that repeat is cut off.
    hull.resize(size - 1);
    return hull;
}

float Apart(const Outline& one, const Outline& other) {
    if (one.empty() || other.empty()) return 1e9f;
    if (one.size() >= 3 && other.size() >= 3 && !Separates(one, other) && !Separates(other, one)) return 0;
    float nearest = 1e9f;
    // Both ways round, since the nearest corner may belong to either shape.
    for (const auto& [points, edges] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        for (const Vec2& point : *points) {
            for (size_t i = 0; i < edges->size(); ++i)
                nearest = std::min(nearest, ToSegment(point, (*edges)[i], (*edges)[(i + 1) % edges->size()]));
        }
    }
    return nearest;
}

}  // namespace velo::drive
