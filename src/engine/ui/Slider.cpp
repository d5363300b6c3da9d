/*
 * Holds a value to 0..1 and has the fill and handle show it, with the event raised only through
 * SetValue, when the clamped value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/CanvasImage.h"

namespace velo {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) changedEvent.Raise(value_);
}

void Slider::SetValueSilently(float value) {
    // NaN fails the comparison and becomes 0, like anything negative.
    value_ = value > 0 ? std::min(value, 1.f) : 0;
    if (fill) fill->SetFillAmount(value_);
    if (handle) handle->SetAnchors({value_, 0.5f});
}

void Slider::OnDrag(Vec2 position) {
    const Rect& track = Frame().LocalRect();
    SetValue(InverseLerp(track.Min().x, track.Max().x, position.x));
}

}  // namespace velo
