#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Rocks its object about the world's z axis while it is enabled, in real time.
class Jitter : public Script {
public:
    float speed = 10;  ///< Degrees a second.
    float maxAngle = 5;

private:
    void OnEnable() override { startRotation_ = Owner().Rotation(); }
    void OnDisable() override { Owner().SetRotation(startRotation_); }
    void OnFrame() override {
        Owner().SetRotation(AngleAxis(PingPong(Time::Real() * speed, maxAngle), kForward) * startRotation_);
    }

    Quat startRotation_;
};

}  // namespace velo
