#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace velo {

class Object;

enum class Ease { Linear, InOut, OutQuad, OutQuint, OutBack };

/// 0 at 0 and 1 at 1; `OutBack` overshoots on the way.
float Eased(Ease ease, float t);

struct TweenOptions {
    Ease ease = Ease::Linear;
    float delay = 0;
    bool unscaledTime = false;  ///< Keeps going while the game is paused.
    std::function<void()> onComplete;
};

/// Changes a value over time. It runs whether or not its owner is active, and ends silently if that is destroyed. Of
/// two tweens of the same thing, the later one wins.
///
///     Tween::Value(Owner(), 0.f, 1.f, 0.8f, [this](float alpha) { SetAlpha(alpha); }, {.ease = Ease::OutQuad});
class Tween {
public:
    /// Of a float or a vector. This is also how to fade something, or to slide a rectangle of the canvas.
    template <class T, class Setter>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on below, which the check cannot see in a template.
    static void Value(Object& owner, T from, T to, float seconds, Setter set, TweenOptions options = {}) {
        Start(
            owner, seconds, [=](float t) { set(from * (1 - t) + to * t); }, std::move(options));
    }
    /// These begin from how the object stands when they are called.
    static void Move(Object& object, Vec3 localPosition, float seconds, TweenOptions options = {});
    static void Scale(Object& object, Vec3 localScale, float seconds, TweenOptions options = {});

    /// Stops the owner's tweens where they are, without completing them.
    static void Cancel(const Object& owner);

private:
    friend class AnimationSystem;

    static void Start(Object& owner, float seconds, std::function<void(float)> apply, TweenOptions options);
    void Advance();

    Ref<Object> owner_;  ///< Empty once it has ended.
    std::function<void(float)> apply_;
    TweenOptions options_;
    float length_ = 0, elapsed_ = 0;
};

}  // namespace velo
