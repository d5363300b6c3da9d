#pragma once

#include "engine/ui/Control.h"

namespace velo {

class CanvasImage;

/// A value in 0..1 that follows the pointer from the left of its rectangle to the right.
class Slider : public Control {
public:
    Event<float> changedEvent;
    Ref<CanvasImage> fill;      ///< Filled to the value. May be empty.
    Ref<RectTransform> handle;  ///< A child, anchored at the value. May be empty.

    float Value() const { return value_; }
    /// Clamped. Raises the event if that changes it.
    void SetValue(float value);
    void SetValueSilently(float value);

private:
    void OnEnable() override { SetValueSilently(value_); }
    void OnPress(Vec2 position) override { OnDrag(position); }
    void OnDrag(Vec2 position) override;
    bool KeepsDrag() const override { return true; }

    float value_ = 0;
};

}  // namespace velo
