/*
 * Turns anchors into a fine line of vertices, with a direction and a running distance for each.
 * `SetAnchors` rebuilds these three lists together, and they must stay equally long, since one
 * index serves them all. Lookups by distance find the stretch between two vertices and blend
 * across it, which gives even speed however unevenly the vertices lie. The lists are in local
 * space; the queries convert to and from world space through the owner.
 */
#include "engine/animation/BezierPath.h"

#include <limits>

#include "engine/scene/Object.h"

namespace velo {
namespace {

constexpr int kStepsPerSpan = 24;

Vec3 HandleOf(const std::vector<BezierPath::Anchor>& anchors, size_t index, bool closed) {
    const auto& [position, handle] = anchors[index];
    if (handle) return *handle;
    const size_t count = anchors.size();
    const Vec3 behind = position - anchors[(index + count - 1) % count].position;
    const Vec3 ahead = anchors[(index + 1) % count].position - position;
    // An open end has one neighbour, so its handle reaches a third of the way there. The wrapped
    // index above gives the far end of the path, which is not used here.
    if (!closed && index == 0) return ahead / 3.f;
    if (!closed && index + 1 == count) return behind / 3.f;
    // Sized by the shorter span, or that would loop.
    return Normalized(Normalized(behind) + Normalized(ahead)) * (0.39f * std::min(Length(behind), Length(ahead)));
}

/// Each span as a cubic through its anchors' handles: the fine line's vertices and the way it heads at each.
void Trace(const std::vector<BezierPath::Anchor>& anchors, bool closed, std::vector<Vec3>& vertices,
           std::vector<Vec3>* directions) {
    // Open paths have one span fewer than anchors. Adding on the left keeps an empty list from
    // wrapping round below 0.
    for (size_t from = 0; from + (closed ? 0 : 1) < anchors.size(); ++from) {
        const size_t to = (from + 1) % anchors.size();
        const Vec3 a = anchors[from].position, b = a + HandleOf(anchors, from, closed);
        const Vec3 d = anchors[to].position, c = d - HandleOf(anchors, to, closed);
        // Later spans skip step 0, which is the last vertex of the span before. Three open anchors
        // make 25 + 24 = 49 vertices; closed, they make 73, the last back at the first.
        for (int step = from == 0 ? 0 : 1; step <= kStepsPerSpan; ++step) {
            const float t = static_cast<float>(step) / kStepsPerSpan;
            // Repeated blending of the control points: `near` and `far` lie on the tangent at `t`,
            // so they give both the point and its direction.
            const Vec3 middle = Lerp(b, c, t), near = Lerp(Lerp(a, b, t), middle, t),
                       far = Lerp(middle, Lerp(c, d, t), t);
            vertices.push_back(Lerp(near, far, t));
            if (directions) directions->push_back(Normalized(far - near));
        }
    }
}

}  // namespace

void BezierPath::SetAnchors(const std::vector<Anchor>& anchors, bool closed) {
    vertices_.clear();
    directions_.clear();
    distances_.clear();
    Trace(anchors, closed, vertices_, &directions_);
    for (size_t index = 0; index < vertices_.size(); ++index)
        distances_.push_back(index == 0 ? 0 : distances_.back() + Distance(vertices_[index - 1], vertices_[index]));
    // Raised last, so that listeners can already query the new path.
    pathUpdatedEvent.Raise();
}

std::vector<Vec3> BezierPath::VerticesThrough(const std::vector<Anchor>& anchors, bool closed) {
    std::vector<Vec3> vertices;
    Trace(anchors, closed, vertices, nullptr);
    return vertices;
}

Vec3 BezierPath::Sample(const std::vector<Vec3>& values, float distance, Wrap wrap) const {
    if (values.empty()) return kZero;
    distance = Wrapped(distance, Length(), wrap);
    // Leaving out both ends keeps `to` and `to - 1` valid at either limit. With distances 0, 2 and
    // 5, a distance of 3 gives `to` = 2 and a share of 1/3.
    const auto to = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    return Lerp(values[to - 1], values[to], InverseLerp(distances_[to - 1], distances_[to], distance));
}

Vec3 BezierPath::PointAt(float distance, Wrap wrap) const {
    return Owner().TransformPoint(Sample(vertices_, distance, wrap));
}

Quat BezierPath::RotationAt(float distance, Wrap wrap) const {
    return Owner().Rotation() * LookRotation(Sample(directions_, distance, wrap));
}

float BezierPath::ClosestDistance(Vec3 point) const {
    const Vec3 local = Owner().InverseTransformPoint(point);
    float closest = 0, smallestGap = std::numeric_limits<float>::infinity();
    for (size_t to = 1; to < vertices_.size(); ++to) {
        const Vec3 start = vertices_[to - 1], direction = Normalized(vertices_[to] - start);
        // The nearest point must stay on the segment: 3 along a segment of length 2 becomes 2.
        const float along = Clamp(Dot(local - start, direction), 0, distances_[to] - distances_[to - 1]);
        // Of equally near places the first wins, and a path with no vertices gives 0.
        if (const float gap = Distance(local, start + direction * along); gap < smallestGap) {
            smallestGap = gap;
            closest = distances_[to - 1] + along;
        }
    }
    return closest;
}

}  // namespace velo
