#pragma once

#include "engine/math/Vector.h"

/// Points of a rectangle as fractions of its size, from the bottom-left corner: for anchors, pivots and alignment.
namespace velo::anchor {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Clockwise.
inline constexpr Vec2 kCorners[] = {kBottomLeft, kTopLeft, kTopRight, kBottomRight};

}  // namespace velo::anchor
