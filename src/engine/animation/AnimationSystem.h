#pragma once

#include <array>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace velo {

/// The parts of a frame's animation, in order. Each is finished for all objects before the next begins, so that a hand
/// reaches for a handlebar that has already turned, and a helmet follows a head that has already looked round.
enum class AnimationPass { Pose, Reach, Follow };

/// A component that the animation system runs in each frame while it is enabled.
class Animated : public Component {
protected:
    void OnEnable() override;

private:
    friend class AnimationSystem;

    virtual void Animate(AnimationPass pass) = 0;

    bool listed_ = false;
};

/// Runs tweens, timelines, animators, clip players and constraints between the routines and the late handlers.
class AnimationSystem final : public System {
public:
    AnimationSystem() { current_ = this; }
    ~AnimationSystem() override { current_ = nullptr; }
    static AnimationSystem& Current();

    void Animate() override;

private:
    friend class Animated;
    friend class Tween;

    static inline AnimationSystem* current_ = nullptr;

    std::vector<Ref<Animated>> animated_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace velo
