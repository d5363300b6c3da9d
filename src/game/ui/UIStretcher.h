#pragma once

#include "engine/render/Screen.h"
#include "game/frame/Script.h"

namespace velo {

enum class StretchAxis { X = 0, Y = 1 };

/// Widens an object that was laid out for a 3:2 screen, once. Heights are the same on every screen.
class UIStretcher : public Script {
public:
    StretchAxis stretchAxis = StretchAxis::X;

    void Stretch() {
        if (stretchAxis != StretchAxis::X) return;
        Owner().SetLocalScale(Owner().LocalScale() * Vec3{1 - (1.5f - Screen::LayoutAspect()) * 0.6f, 1, 1});
    }

private:
    void OnCreate() override {
        Stretch();
        Destroy();
    }
};

}  // namespace velo
