/*
 * Places moved objects between their poses before and after a fixed step, without letting the
 * blended pose leak into the simulation. A step runs as BeginStep, then Track before an object's
 * first move, then EndStep; Blend may follow any number of times, since it reads only the stored
 * poses. The next BeginStep puts the true pose back and empties the list.
 */
#include "engine/scene/Interpolator.h"

namespace velo {
namespace {

/// Nothing travels this far in one step: it was put there.
constexpr double kJumpDistance = 25;

}  // namespace

void Interpolator::Track(Transform& transform) {
    if (transform.stepped_.listed) return;
    transform.stepped_ = {.from = transform.local_, .listed = true, .blendPosition = true, .blendRotation = true};
    moved_.emplace_back(transform);
}

void Interpolator::BeginStep() {
    for (Transform* transform : moved_) {
        if (!transform) continue;
        Transform::Stepped& stepped = transform->stepped_;
        stepped.listed = false;
        // Without a Blend since the last step, local_ still holds the true pose.
        if (!blended_) continue;
        if (stepped.blendPosition) transform->local_.position = stepped.to.position;
        if (stepped.blendRotation) transform->local_.rotation = stepped.to.rotation;
        if (stepped.blendPosition || stepped.blendRotation) transform->Invalidate();
    }
    moved_.clear();
    blended_ = false;
}

void Interpolator::EndStep() {
    for (Transform* transform : moved_) {
        Transform::Stepped& stepped = transform->stepped_;
        stepped.to = transform->local_;
        const double distance = glm::distance(stepped.from.position, stepped.to.position);
        // An unchanged position is left out, so Blend does not overwrite one set between steps. A
        // move from 0 to 30 exceeds 25 and shows at 30 at once.
        if (distance == 0 || distance > kJumpDistance) stepped.blendPosition = false;
        if (stepped.from.rotation == stepped.to.rotation || distance > kJumpDistance) stepped.blendRotation = false;
    }
}

void Interpolator::Blend(float fraction) {
    blended_ = true;
    for (Transform* transform : moved_) {
        if (!transform) continue;
        const Transform::Stepped& stepped = transform->stepped_;
        if (stepped.blendPosition) {
            // From 0 to 10 with a fraction of 0.25 this gives 2.5.
            transform->local_.position = glm::mix(stepped.from.position, stepped.to.position, double{fraction});
        }
        if (stepped.blendRotation)
            transform->local_.rotation = Lerp(stepped.from.rotation, stepped.to.rotation, fraction);
        if (stepped.blendPosition || stepped.blendRotation) transform->Invalidate();
    }
}

}  // namespace velo
