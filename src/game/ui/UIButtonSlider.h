#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Slides the button of its object into place whenever that is shown. It takes no input on the way.
class UIButtonSlider : public Script {
public:
    Vec3 offset;       ///< Where it comes from, in world units.
    float length = 1;  ///< Seconds.

    UIButtonSlider() { Answer("ShowButton", &UIButtonSlider::ShowButton); }

private:
    void ShowButton();
    Routine SlideHelper();

    Vec3 end_;
    bool underway_ = false;
};

}  // namespace velo
