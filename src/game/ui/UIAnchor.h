#pragma once

#include "game/frame/Script.h"

namespace velo {

enum class AnchorSide { ScreenTop = 0, ScreenRight = 1, ScreenBottom = 2, ScreenLeft = 3 };

/// Keeps an object of the 3D interface at an edge of the screen, also when the window is resized.
class UIAnchor : public Script {
public:
    AnchorSide anchorSide = AnchorSide::ScreenTop;
    bool locked = false;
    /// Inwards: world units when locked, and otherwise per cent of the screen. Below 4:3 the edges are those of the 4:3
    /// layout in the middle of the screen.
    float offset = 0;

    void Anchor();
    void RelativeAnchor();

private:
    /// Before whatever remembers its place.
    int Order() const override { return -100; }
    void OnEnable() override { FollowScreen(); }
    void OnFrame() override { FollowScreen(); }

    void FollowScreen();
    int Axis() const { return anchorSide == AnchorSide::ScreenLeft || anchorSide == AnchorSide::ScreenRight ? 0 : 1; }
    /// To a share of the laid-out part of the screen from its edge.
    void MoveInwards(float share);

    Vec2 anchoredFor_;
};

}  // namespace velo
