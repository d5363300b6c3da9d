#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class CanvasImage;
class RectTransform;

/// Sweeps a black panel across the screen, in game time. The panel goes when a swipe ends: whoever swipes to black
/// then shows the `Fader`.
class Swiper : public SingletonScript<Swiper> {
public:
    Ref<RectTransform> blackTransform;  ///< Stands where a swipe to black begins.
    Ref<RectTransform> endTransform;    ///< Where a swipe from black ends. Half way, the panel covers the screen.
    Ref<CanvasImage> blackImg;

    RoutineHandle SwipeToBlack();
    RoutineHandle SwipeFromBlack();

private:
    void OnCreate() override;

    /// Between two shares of the whole way.
    Routine SwipeHelper(float from, float to);

    Vec2 startPosition_;  ///< Anchored, so that it follows the window's size.
};

}  // namespace velo
