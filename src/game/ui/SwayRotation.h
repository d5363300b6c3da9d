#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Swings its object to and fro about one axis while it is enabled.
class SwayRotation : public Script {
public:
    enum class Axis { XAxis = 0, YAxis = 1, ZAxis = 2 };

    float speed = 1;  ///< Radians of the swing's cycle a second.
    float maxAngle = 10;
    Axis axis = Axis::YAxis;

private:
    void OnEnable() override { eulerAngles_ = Owner().LocalEuler(); }
    void OnDisable() override { Owner().SetLocalEuler(eulerAngles_); }
    void OnFrame() override {
        Vec3 angles = eulerAngles_;
        angles[static_cast<int>(axis)] += std::sin(Time::SinceSceneLoad() * speed) * maxAngle;
        Owner().SetLocalEuler(angles);
    }

    Vec3 eulerAngles_;
};

}  // namespace velo
