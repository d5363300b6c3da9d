#pragma once

#include <string>
#include <vector>

#include "engine/math/Shapes.h"

namespace velo {

class Label;
class RectTransform;
class WorldMapPinUI;

/// Where a map pin stands on the screen: its head and the captions around it, as fractions of the screen from
/// bottom-left, on the screen or off it. Scripts and the layout checks read the pins through this.
struct PinScreenRects {
    std::string name;
    Rect head;
    std::vector<Rect> labels;
};

/// The rectangle of a canvas object on the screen, as fractions of it from bottom-left.
Rect ScreenFraction(const RectTransform& rect);
/// A label's text as it is laid out, not the box it may fill.
Rect TextScreenFraction(Label& label);
bool Overlap(const Rect& a, const Rect& b);

PinScreenRects ScreenRectsOf(const WorldMapPinUI& pin);
/// What stands over the map at the top of the screen: the back button and the shown slots of the currency bar.
std::vector<Rect> MapBarRects();

}  // namespace velo
