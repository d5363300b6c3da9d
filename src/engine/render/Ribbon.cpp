#include "engine/render/Ribbon.h"

#include "engine/scene/Object.h"

namespace velo {
namespace {

/// Of a half disc at a strip's end.
constexpr int kEndSegments = 8;

}  // namespace

Bounds Ribbon::WorldBounds() {
    knots_.clear();
    ListKnots(knots_);
    Bounds bounds{knots_.empty() ? kZero : knots_.front().offset, {}};
    for (const Knot& knot : knots_) bounds = bounds.Including({knot.offset, {}});
    return {bounds.center + Owner().Position(), bounds.extents + std::max(startWidth, endWidth) / 2};
}

Geometry Ribbon::GeometryFor(const Viewpoint& viewpoint) {
    knots_.clear();
    ListKnots(knots_);
    if (knots_.size() < 2) return {};

    mesh_.vertices.clear();
    mesh_.submeshes.resize(1);
    std::vector<uint32_t>& indices = mesh_.submeshes[0];
    indices.clear();
    const Vec3 eye = viewpoint.position - Owner().PrecisePosition();
    for (size_t index = 0; index < knots_.size(); ++index) {
        const Knot& knot = knots_[index];
        const bool follows = index > 0 && knot.joined;
        const bool leads = index + 1 < knots_.size() && knots_[index + 1].joined;
        const Vec3 heading = Normalized(knots_[index + leads].offset - knots_[index - follows].offset);
        const Vec3 toEye = viewpoint.orthographic ? viewpoint.rotation * -kForward : Normalized(eye - knot.offset);
        const Vec3 normal = flat ? kUp : toEye;
        const Vec3 side = Normalized(Cross(normal, heading)) * (Lerp(startWidth, endWidth, knot.along) / 2);
        const float u = tileLength > 0 ? knot.distance / tileLength : knot.along;
        const Color color = Lerp(startColor, endColor, knot.along);

        const auto left = static_cast<uint32_t>(mesh_.vertices.size());
        mesh_.vertices.push_back({knot.offset - side, normal, {u, 1}, color});
        mesh_.vertices.push_back({knot.offset + side, normal, {u, 0}, color});
        if (follows) indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
        if (!roundEnds || (follows && leads)) continue;
        // Each end of a run, as a fan from the knot round the way out of the strip, from one edge to the other.
        const Vec3 out = (follows ? heading : -heading) * Length(side);
        const auto centre = static_cast<uint32_t>(mesh_.vertices.size());
        mesh_.vertices.push_back({knot.offset, normal, {u, 0.5f}, color});
        for (int segment = 0; segment <= kEndSegments; ++segment) {
            const float angle = glm::pi<float>() * static_cast<float>(segment) / kEndSegments;
            const Vec3 at = knot.offset - side * std::cos(angle) + out * std::sin(angle);
            mesh_.vertices.push_back({at, normal, {u, 0.5f}, color});
            // Wound as the strip is: the fan at a start turns the other way round.
            const auto a = centre + static_cast<uint32_t>(segment), b = a + 1;
            if (segment > 0) indices.insert(indices.end(), {centre, follows ? a : b, follows ? b : a});
        }
        // The next knot's edges follow the last two vertices made.
        mesh_.vertices.push_back({knot.offset - side, normal, {u, 1}, color});
        mesh_.vertices.push_back({knot.offset + side, normal, {u, 0}, color});
    }
    return {.streamed = &mesh_, .origin = Owner().PrecisePosition()};
}

}  // namespace velo
