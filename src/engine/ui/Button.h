#pragma once

#include "engine/ui/Control.h"

namespace velo {

class Button : public Control {
public:
    /// Pressed and released on the button. `CanvasSystem::PressedControl` tells a shared handler which one it was.
    Event<> clickEvent;
    /// The size at which it is drawn while held.
    float heldScale = 0.95f;

private:
    void OnClick() override { clickEvent.Raise(); }
    void AffectLook(CanvasState& state) const override;
};

}  // namespace velo
