#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace velo {

/// A smooth path in its object's local space, to draw or to travel along at an even speed. Distances are local too.
class BezierPath final : public Component {
public:
    struct Anchor {
        Vec3 position;
        /// From the anchor to its control point ahead; the one behind is opposite. Left out, it follows the neighbours.
        std::optional<Vec3> handle;
    };

    /// Raised by `SetAnchors`.
    Event<> pathUpdatedEvent;

    void SetAnchors(const std::vector<Anchor>& anchors, bool closed = false);

    /// The fine line that `SetAnchors` makes of these anchors, for where a line must meet the path without the path.
    static std::vector<Vec3> VerticesThrough(const std::vector<Anchor>& anchors, bool closed = false);

    /// The path as a fine line, in local space.
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    float Length() const { return distances_.empty() ? 0 : distances_.back(); }

    // These are in world space.
    Vec3 PointAt(float distance, Wrap wrap = Wrap::Loop) const;
    /// Looks along the path, upright. It turns smoothly from one vertex to the next.
    Quat RotationAt(float distance, Wrap wrap = Wrap::Loop) const;
    /// How far along the path it comes closest to the point.
    float ClosestDistance(Vec3 point) const;

private:
    /// `values` has an entry for each vertex.
    Vec3 Sample(const std::vector<Vec3>& values, float distance, Wrap wrap) const;

    std::vector<Vec3> vertices_, directions_;
    std::vector<float> distances_;
};

}  // namespace velo
