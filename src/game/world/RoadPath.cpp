/*
 * Turns the object's child nodes into a sampled curve and answers nearest-point queries on it.
 * `path` holds the sorted nodes, and the points are worked out afresh on each call, so moved nodes
 * count at once but added or renamed ones need `RebuildPathList`.
 */
#include "game/world/RoadPath.h"

#include <algorithm>
#include <limits>

namespace velo {
namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

}  // namespace

void RoadPath::RebuildPathList() {
    path.clear();
    for (Object* child : Owner().Children()) path.emplace_back(child);
    // Names compare as text, so "Node10" sorts before "Node2" unless numbers are padded.
    std::ranges::sort(path, [](const Ref<Object>& a, const Ref<Object>& b) { return a->Name() < b->Name(); });
}

std::vector<Vec3> RoadPath::PathFromStart() const {
    std::vector<Vec3> nodes;
    for (const Object* node : path) nodes.push_back(node->Position());
    std::vector<Vec3> points;
    if (nodes.size() < 2) return nodes;
    // Clamping repeats the end nodes, which gives the first and last spans their missing
    // neighbours.
    const auto at = [&nodes](ptrdiff_t i) {
        return nodes[static_cast<size_t>(std::clamp<ptrdiff_t>(i, 0, std::ssize(nodes) - 1))];
    };
    for (ptrdiff_t i = 0; i + 1 < std::ssize(nodes); ++i) {
        for (int step = 0; step < subdivisions; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(subdivisions);
            points.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    // t stops short of 1, so the last node is added here: 3 nodes with 32 subdivisions give 65
    // points.
    points.push_back(nodes.back());
    return points;
}

Vec3 RoadPath::ClosestPointOnPath(Vec3 position) const {
    const std::vector<Vec3> points = PathFromStart();
    Vec3 closest = position;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < points.size(); ++i) {
        const float distance = Distance(points[i], position);
        if (distance < best) {
            best = distance;
            closest = points[i];
        }
    }
    return closest;
}

}  // namespace velo
