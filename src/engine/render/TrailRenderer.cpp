#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

/// A longer move in one frame is a jump, such as a respawn, and leaves no mark.
constexpr double kLongestStride = 50;

}  // namespace

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::PreciseNow();
    // One expired mark stays, so that the tail fades away instead of losing a piece at a time.
    const auto alive = std::ranges::find_if(marks_, [&](const Mark& mark) { return now - mark.time < lifetime; });
    marks_.erase(marks_.begin(), alive == marks_.end() || alive == marks_.begin() ? alive : alive - 1);

    const PreciseVec3& here = Owner().PrecisePosition();
    const bool continues = drawing_ && !marks_.empty() && glm::distance(marks_.back().position, here) < kLongestStride;
    drawing_ = emitting;
    if (!emitting) return;
    if (!continues) return marks_.push_back({here, now, 0, false});

    const Mark head = marks_.back();
    const float distance = head.distance + static_cast<float>(glm::distance(head.position, here));
    if (marks_.size() > 1 && head.joined && head.distance - marks_[marks_.size() - 2].distance < spacing) {
        marks_.pop_back();
    }
    marks_.push_back({here, now, distance, true});
}

void TrailRenderer::ListKnots(std::vector<Knot>& knots) const {
    for (const Mark& mark : marks_) {
        knots.push_back({.offset = mark.position - Owner().PrecisePosition(),
                         .along = InverseLerp(0, lifetime, static_cast<float>(Time::PreciseNow() - mark.time)),
                         .distance = mark.distance,
                         .joined = mark.joined});
    }
}

}  // namespace velo
