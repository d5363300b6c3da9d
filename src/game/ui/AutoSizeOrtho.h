#pragma once

#include "game/ui/UICamera.h"

namespace velo {

/// Stretches a unit quad over all that the interface camera sees.
class AutoSizeOrtho : public Script {
    void OnStart() override {
        const Camera& camera = *UICamera::Tagged();
        Owner().SetLocalScale(Vec3{2 * camera.Aspect(), 2, 1} * Vec3{Vec2{camera.Widening()}, 1});
    }
};

}  // namespace velo
