/*
 * Runs an endless tween between the scale read at creation and a stretched one picked at random.
 * Activate picks a new target, which then holds for each cycle until Stop.
 */
#pragma once

#include "game/frame/Rangef.h"
#include "game/frame/Script.h"
#include "game/frame/Vectorx.h"

namespace velo {

/// Makes its object thinner and taller and back again, over and over.
class SquashStretch : public Script {
public:
    float tweenTime = 0.65f;  ///< Seconds each way.
    bool autoActivate = true;
    Rangef xScaleRange{0.75f, 1}, yScaleRange{1, 1.2f};

    void Activate() {
        SetEnabled(true);
        // Ends an earlier tween, so that two never write the scale together.
        Stop();
        StartRoutine("TweenHelper", TweenHelper(originalScale_ * Vec3{xScaleRange.random(), yScaleRange.random(), 1}));
    }

    void Stop() {
        StopRoutine("TweenHelper");
        Owner().SetLocalScale(originalScale_);
    }

private:
    void OnCreate() override { originalScale_ = Owner().LocalScale(); }
    void OnStart() override {
        if (autoActivate) Activate();
    }

    Routine TweenHelper(Vec3 stretched) {
        for (float timer = 0;; timer += Time::Delta()) {
            // With a tween time of 0.65 the stretch peaks at 0.65 seconds and is gone at 1.3.
            Owner().SetLocalScale(Vector3x::Hermite(originalScale_, stretched, PingPong(timer / tweenTime, 1)));
            co_await NextFrame();
        }
    }

    Vec3 originalScale_;
};

}  // namespace velo
