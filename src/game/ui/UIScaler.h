#pragma once

#include "engine/render/Screen.h"
#include "game/frame/Script.h"

namespace velo {

/// Scales its object by the screen's shape, once: by 0.83 at 4:3 and 1.28 at 16:9.
class UIScaler : public Script {
    void OnCreate() override {
        Owner().SetLocalScale(Owner().LocalScale() * (Screen::LayoutAspect() - 0.5f));
        Destroy();
    }
};

}  // namespace velo
