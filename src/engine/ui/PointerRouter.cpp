/*
 * Turns touches into presses, drags and clicks on controls. Route handles a touch in a fixed
 * order: a press may create a grip, a grip whose control became unusable loses it, then come the
 * drag and the release. The grip carries the finger's start, its control and a scroll view that
 * may take over. Control::held_ marks a control as taken, so that a second finger cannot grip it.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Guarded.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ScrollView.h"

namespace velo {
namespace {

/// Canvas units that a finger may wander and still click something in a scroll view, or something that moved.
constexpr float kDragThreshold = 12;

// A locked or disabled control ends the search with null; the press does not pass to another one
// further up.
template <class T>
T* NearestUsable(const PlacedGraphic& hit) {
    T* control = hit.graphic->Owner().GetInParent<T>();
    return control && control->Enabled() && control->interactable && hit.state.interactable ? control : nullptr;
}

Vec2 LocalPoint(const Control& control, Vec2 pixel) {
    const Object& object = control.Owner();
    return object.InverseTransformPoint(object.GetInParent<Canvas>()->ScreenToWorld(pixel));
}

}  // namespace

Control* PointerRouter::ControlOf(const PlacedGraphic& hit) { return NearestUsable<Control>(hit); }

bool PointerRouter::TookThisFrame(Vec2 pixel) const { return std::ranges::find(taken_, pixel) != taken_.end(); }

void PointerRouter::Route(const CanvasSystem& canvases) {
    taken_.clear();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Press(canvases, touch);
        const auto grip = std::ranges::find(grips_, touch.fingerId, &Grip::fingerId);
        if (grip == grips_.end()) continue;

        // The grip itself stays, so its scroll view can still take over.
        if (grip->control && !(grip->control->ActiveAndEnabled() && grip->control->interactable)) {
            LetGo(*grip);
            grip->control = nullptr;
        }
        if (touch.delta != Vec2{}) Drag(*grip, touch.position);
        if (touch.Lifted()) {
            // Erasing invalidates the iterator, so the release works on a copy, and the grip is
            // already gone when OnClick runs.
            const Grip ended = *grip;
            grips_.erase(grip);
            Release(canvases, ended, touch);
        }
    }

    if (Input::Wheel() == 0) return;
    const std::optional<PlacedGraphic> hit = canvases.HitTest(Input::PointerPosition());
    if (ScrollView* view = hit ? NearestUsable<ScrollView>(*hit) : nullptr) view->Wheel(Input::Wheel());
}

void PointerRouter::Press(const CanvasSystem& canvases, const Touch& touch) {
    const std::optional<PlacedGraphic> hit = canvases.HitTest(touch.position);
    if (!hit) return;
    // Noted even when the graphic leads to no control, since the interface still took the touch.
    taken_.push_back(touch.position);
    Control* control = ControlOf(*hit);
    if (control && control->held_) return;
    Control* scroller = control && control->KeepsDrag() ? nullptr : NearestUsable<ScrollView>(*hit);
    // A grip without a control is kept too: a drag that starts on a plain or locked graphic can
    // still scroll.
    grips_.push_back({touch.fingerId, touch.position, control, scroller});
    if (!control) return;
    pressed_ = control;
    Hold(*control, touch.position);
}

void PointerRouter::Drag(Grip& grip, Vec2 pixel) {
    // The threshold is scaled to pixels: at scale 2 it is 24. A scroll view that is already held,
    // by this finger or another, is not taken again.
    if (grip.scroller && !grip.scroller->held_ && Distance(pixel, grip.start) > kDragThreshold * Canvas::Scale()) {
        LetGo(grip);
        grip.control = std::exchange(grip.scroller, nullptr);
        // The press is reported where the finger came down, not where it crossed the threshold.
        Hold(*grip.control, grip.start);
    }
    if (Control* control = grip.control) Guarded(*control, [&] { control->OnDrag(LocalPoint(*control, pixel)); });
}

void PointerRouter::Release(const CanvasSystem& canvases, const Grip& grip, const Touch& touch) {
    LetGo(grip);
    Control* control = grip.control;
    if (!control || touch.phase == TouchPhase::Canceled) return;
    taken_.push_back(touch.position);
    // A finger that stayed where it came down clicks what it pressed, even when that slid from under it meanwhile, as
    // a dialog's buttons do while it comes in.
    const bool stayed = Distance(touch.position, grip.start) <= kDragThreshold * Canvas::Scale();
    const std::optional<PlacedGraphic> hit = canvases.HitTest(touch.position);
    if (!stayed && (!hit || ControlOf(*hit) != control)) return;
    // Set again because another finger may have pressed a different control since; it is not
    // cleared afterwards.
    pressed_ = control;
    Guarded(*control, [control] { control->OnClick(); });
}

void PointerRouter::Hold(Control& control, Vec2 pixel) {
    control.held_ = true;
    Guarded(control, [&] { control.OnPress(LocalPoint(control, pixel)); });
}

void PointerRouter::LetGo(const Grip& grip) {
    if (grip.control) grip.control->held_ = false;
}

}  // namespace velo
