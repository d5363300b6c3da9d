#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace velo {

class CanvasSystem;
class Control;
struct PlacedGraphic;
struct Touch;

/// Follows each finger from its press to its release, and tells the control that it came down on.
class PointerRouter {
public:
    void Route(const CanvasSystem& canvases);

    Control* Pressed() const { return pressed_; }
    /// Whether a finger came down on the interface, or left one of its controls, at that pixel in this frame.
    bool TookThisFrame(Vec2 pixel) const;

    /// The control that a press on the graphic goes to; null when there is none or it is locked.
    static Control* ControlOf(const PlacedGraphic& hit);

private:
    struct Grip {
        int fingerId;
        Vec2 start;
        Ref<Control> control;   ///< Empty when it came down on no control, or on a locked one.
        Ref<Control> scroller;  ///< Takes over when the finger travels.
    };

    void Press(const CanvasSystem& canvases, const Touch& touch);
    void Drag(Grip& grip, Vec2 pixel);
    void Release(const CanvasSystem& canvases, const Grip& grip, const Touch& touch);
    static void Hold(Control& control, Vec2 pixel);
    static void LetGo(const Grip& grip);

    std::vector<Grip> grips_;
    std::vector<Vec2> taken_;
    Ref<Control> pressed_;
};

}  // namespace velo
