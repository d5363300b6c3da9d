#pragma once

#include "engine/ui/Control.h"

namespace velo {

class Graphic;

/// A switch that a click flips.
class Toggle : public Control {
public:
    Event<bool> changedEvent;
    /// Each is enabled in its own state only. Either may be empty.
    Ref<Graphic> onGraphic, offGraphic;

    bool IsOn() const { return on_; }
    /// Raises the event if that changes it.
    void SetOn(bool on);
    void SetOnSilently(bool on);

private:
    void OnEnable() override { SetOnSilently(on_); }
    void OnClick() override { SetOn(!on_); }

    bool on_ = false;
};

}  // namespace velo
