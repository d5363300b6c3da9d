#pragma once

#include <optional>

#include "engine/math/Shapes.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Script.h"

namespace velo {

/// Where a pin's popup goes, in one space: its rectangle, and how far the pin would have to move for it to stand
/// wholly inside the free area (none when it does).
struct PopupPlace {
    Rect rect;
    Vec2 move{};
    bool Fits() const { return move == Vec2{}; }
};

/// Above the part of the pin that takes a tap, else under it, else to its right or left, each slid along that side to
/// stay inside `area`; the first that fits whole. Then, no narrower than `narrowest`, as wide as the room to the
/// pin's right or left allows, with its text laid out anew. When none fits, the one that the smallest move of the pin
/// would let fit, at most as wide as `area`. It never covers the pin, whose second tap closes it.
PopupPlace PlacePinPopup(const Rect& area, const Rect& pin, Vec2 size, float gap, float narrowest);

/// Keeps a pin's open popup where it is whole on the screen, clear of the bars at the top, of the onboarding's banner
/// and off its own pin.
class PinPopupPlacer : public Script {
public:
    Ref<RectTransform> pin;  ///< What takes the tap on the pin.
    float topMargin = 0;     ///< Canvas units at the top of the screen that the bars take.
    float margin = 8;        ///< Canvas units kept from every edge of the screen.
    float gap = 10;          ///< Canvas units between the pin and its popup.
    float narrowest = 0.7f;  ///< The share of its width down to which the popup narrows to stand beside its pin.
    /// A title that keeps to one line, shrinking no further than its style lets: the popup narrows no further than
    /// it fits, and widens beyond its built width for one that would not fit at all.
    Ref<Label> title;

    /// Moves the popup to its place now, in canvas units of the screen.
    PopupPlace Place();

private:
    void OnLateFrame() override { Place(); }
    /// How wide the popup must be, in its own units, for the title to fit its row at its smallest.
    float WidthForTitle();

    std::optional<Vec2> size_;  ///< As built, in the units of its parent.
};

}  // namespace velo
