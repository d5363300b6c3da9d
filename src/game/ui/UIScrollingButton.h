#pragma once

#include "game/ui/UIButton.h"

namespace velo {

/// A button in a list that scrolls: a drag gives its press up for good.
class UIScrollingButton : public UIButton {
public:
    Vec2 pressRange{5, 5};  ///< Pixels.

protected:
    Routine HandleInput() override { return AwaitPresses(); }

    bool FollowPress(bool over, Vec2 travel) override {
        const bool pressing = over && std::abs(travel.x) < pressRange.x && std::abs(travel.y) < pressRange.y;
        UIButton::FollowPress(pressing, travel);
        return pressing;
    }
};

}  // namespace velo
