/*
 * Advances the tweens, then runs the listed components through the passes, one pass over the whole
 * list at a time. Components list themselves when enabled. Those that are gone or disabled are
 * dropped before the next frame's passes.
 */
#include "engine/animation/AnimationSystem.h"

#include <stdexcept>

#include "engine/core/Guarded.h"

namespace velo {

void Animated::OnEnable() {
    if (!std::exchange(listed_, true)) AnimationSystem::Current().animated_.emplace_back(this);
}

AnimationSystem& AnimationSystem::Current() {
    if (!current_) throw std::logic_error("the world has no AnimationSystem");
    return *current_;
}

void AnimationSystem::Animate() {
    // By index, here and below: callbacks add to the lists.
    for (size_t index = 0, count = tweens_.size(); index < count; ++index) {
        Tween& tween = *tweens_[index];
        Guarded(tween, [&] { tween.Advance(); });
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->owner_; });

    // Clearing `listed_` along with the entry lets a later `OnEnable` list the component again.
    std::erase_if(animated_, [](Animated* each) { return !each || !(each->listed_ = each->ActiveAndEnabled()); });
    for (const AnimationPass pass : {AnimationPass::Pose, AnimationPass::Reach, AnimationPass::Follow}) {
        // The size is read afresh, so a component enabled by a callback joins the pass under way.
        for (size_t index = 0; index < animated_.size(); ++index) {
            Animated& each = *animated_[index];
            if (each.ActiveAndEnabled()) Guarded(each, [&] { each.Animate(pass); });
        }
    }
}

}  // namespace velo
