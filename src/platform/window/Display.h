#pragma once

#include "platform/window/Window.h"

/// What the game may ask of its window. Without a window on a desktop, there is nothing to change.
namespace velo::Display {

bool Fullscreen();
/// At the desktop's own resolution.
void ShowFullscreen();
void ShowWindowed(PixelSize size);

}  // namespace velo::Display
