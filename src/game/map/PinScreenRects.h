#pragma once

#include <span>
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
    /// What takes a finger on the pin, larger than its head; empty while it takes none.
    Rect touch;

    /// The head and the captions: what the player sees of the pin.
    std::vector<Rect> Drawn() const;
};

/// The rectangle of a canvas object on the screen, as fractions of it from bottom-left.
Rect ScreenFraction(const RectTransform& rect);
/// A label's text as it is laid out, not the box it may fill.
Rect TextScreenFraction(Label& label);
bool Overlap(const Rect& a, const Rect& b);
/// The rectangle with `margin` added on every side.
Rect Grown(const Rect& rect, Vec2 margin);
/// What is left of `rect` once `cut` is taken out of it, as up to four rectangles that together cover the rest.
std::vector<Rect> Without(const Rect& rect, const Rect& cut);

/// As the pin stands, or, for one laid out but not yet shown, as it will stand in the look that it has been given.
PinScreenRects ScreenRectsOf(const WorldMapPinUI& pin);
/// Whether some part of what is drawn of the pin, its head or a caption, stands on the screen.
bool SeenOnTheScreen(const PinScreenRects& pin);
/// Whether the pin stands partly on the screen: some part of it, drawn or taking a finger, on the screen and some
/// part running past an edge. A pin wholly off the screen can then not be tapped at its edge either.
bool CutByTheEdge(const PinScreenRects& pin);

/// What stands over the map at the top of the screen: the back button and the shown slots of the currency bar.
std::vector<Rect> MapBarRects();
/// What stands over the map at its foot: the status line, where it shows whenever the map opens, and the onboarding's
/// banner while it leads the player, each where it comes to rest.
std::vector<Rect> MapBannerRects();
/// Pixels that a pin's touch area keeps from the bars' controls: a finger that slips no further than 4 px meets only
/// one of them, with a pixel to spare for rounding.
inline constexpr float kBarTapGap = 5;
/// Where a tap is left to the bars, as fractions of the screen: round each of them, `kBarTapGap` wide. The bars are
/// drawn over the map, so a pin takes no tap there, even where its touch area runs under them.
std::vector<Rect> MapBarReach();
/// The part of a pin's touch area, as fractions of the screen, that takes a finger: all of it but what the bars keep.
std::vector<Rect> PinTouchBesideBars(const Rect& touch);
/// All that a pin must keep clear of: the bars and the banners.
std::vector<Rect> MapInterfaceRects();
/// What stands over the map at this moment: the bars, and the banners where they are while they show.
std::vector<Rect> MapCoverRects();
/// How much of something drawn under the interface shows as it comes under what stands over it: all of it from `reach`
/// pixels away, half where it meets one, and nothing once it has gone `reach` pixels under it.
float ShownBeside(const Rect& part, std::span<const Rect> covers, float reach);

}  // namespace velo
