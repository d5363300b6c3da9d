/*
 * Turns elapsed time into an eased share and hands it to a callback. `Start` adds a tween to the
 * animation system's list, and its owner reference doubles as the running flag: once that is
 * empty, `Advance` calls nothing.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace velo {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;  // A tenth past the end.
    const float left = 1 - t;
    switch (ease) {
        case Ease::InOut: return SmoothStep(0, 1, t);
        case Ease::OutQuad: return 1 - left * left;
        case Ease::OutQuint: return 1 - left * left * left * left * left;
        // The bracket turns negative once t passes about 0.37, which lifts the result above 1: at
        // 0.5 it is about 1.09.
        case Ease::OutBack: return 1 - left * left * (left - kOvershoot * t);
        default: return t;
    }
}

void Tween::Start(Object& owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
    Tween& tween = *AnimationSystem::Current().tweens_.emplace_back(std::make_unique<Tween>());
    tween.owner_ = owner;
    tween.length_ = seconds;
    // Below 0 until the delay has passed, and `apply_` is not called until then.
    tween.elapsed_ = -options.delay;
    tween.apply_ = std::move(apply);
    tween.options_ = std::move(options);
}

void Tween::Move(Object& object, Vec3 localPosition, float seconds, TweenOptions options) {
    // The reference is good for as long as it is used, since the object is also the owner, which
    // `Advance` checks before it calls this.
    const auto set = [&object](Vec3 position) { object.SetLocalPosition(position); };
    Value(object, object.LocalPosition(), localPosition, seconds, set, std::move(options));
}

void Tween::Scale(Object& object, Vec3 localScale, float seconds, TweenOptions options) {
    const auto set = [&object](Vec3 scale) { object.SetLocalScale(scale); };
    Value(object, object.LocalScale(), localScale, seconds, set, std::move(options));
}

void Tween::Cancel(const Object& owner) {
    for (const auto& tween : AnimationSystem::Current().tweens_) {
        if (tween->owner_ == &owner) tween->owner_ = nullptr;
    }
}

void Tween::Advance() {
    elapsed_ += options_.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (!owner_ || elapsed_ < 0) return;
    if (elapsed_ < length_) return apply_(Eased(options_.ease, elapsed_ / length_));
    owner_ = nullptr;
    // Ends on exactly 1 however far the frame overshot. A length of 0 also comes straight here,
    // without a division.
    apply_(1);
    if (options_.onComplete) options_.onComplete();
}

}  // namespace velo
