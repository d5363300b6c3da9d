#pragma once

#include "game/frame/Script.h"

namespace velo {

class Spinner : public Script {
public:
    float speed = 1;               ///< Degrees a second.
    Vec3 rotateAround = kForward;  ///< In its object's space.

private:
    void OnFrame() override {
        const Quat turn = AngleAxis(speed * Time::Delta(), rotateAround);
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
    }
};

}  // namespace velo
