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

    /// The application calls this when the window opens or changes.
    static void SetSize(int width, int height) {
        width_ = std::max(width, 1);
        height_ = std::max(height, 1);
    }

private:
    static inline int width_ = 1280, height_ = 720;
};

}  // namespace velo
