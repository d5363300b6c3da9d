#pragma once

#include "engine/math/Vector.h"

namespace velo {

/// The size of the picture in pixels. Its origin is the bottom-left corner.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vec2 Size() { return {width_, height_}; }
    static float Aspect() { return Size().x / Size().y; }

    /// The narrowest shape that the interface is laid out for. A narrower screen keeps that layout whole across its
    /// width and centred, and the cameras that draw on it show more of the world above and below.
    static constexpr float kNarrowestAspect = 4.f / 3;
    /// The shape of the part of the screen that the interface is laid out on.
    static float LayoutAspect() { return std::max(Aspect(), kNarrowestAspect); }

    /// The application calls this when the window opens or changes.
    static void SetSize(int width, int height) {
        width_ = std::max(width, 1);
        height_ = std::max(height, 1);
    }

private:
    static inline int width_ = 1280, height_ = 720;
};

}  // namespace velo
