#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Swells and shrinks its object while it is enabled, in real time.
class Pulse : public Script {
public:
    float length = 1;  ///< Seconds for one beat.
    float maxScale = 1.05f;

private:
    void OnEnable() override {
        timer_ = 0;
        startScale_ = Owner().LocalScale();
    }
    void OnDisable() override { Owner().SetLocalScale(startScale_); }
    void OnFrame() override {
        Owner().SetLocalScale(startScale_ * Lerp(1, maxScale, PingPong(2 * timer_ / length, 1)));
        timer_ = Repeat(timer_ + Time::UnscaledDelta(), length);
    }

    Vec3 startScale_;
    float timer_ = 0;
};

}  // namespace velo
