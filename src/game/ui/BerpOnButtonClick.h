#pragma once

#include "game/ui/BerpIn.h"

namespace velo {

/// Bounces its object whenever the button at or above it is released.
class BerpOnButtonClick : public Script {
public:
    float length = 1;
    float startScaleMultiplier = 0.01f;

    BerpOnButtonClick() { Answer("ClickedButton", &BerpOnButtonClick::ClickedButton); }

private:
    void ClickedButton() { BerpIn::BerpInTransform(Owner(), length, startScaleMultiplier); }
};

}  // namespace velo
