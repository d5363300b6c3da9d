/*
 * Keeps a switch's state and shows the graphic that belongs to it; setting the same state again
 * raises nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace velo {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    // The graphics change first, so listeners already find the new state.
    SetOnSilently(on);
    changedEvent.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (onGraphic) onGraphic->SetEnabled(on);
    if (offGraphic) offGraphic->SetEnabled(!on);
}

}  // namespace velo
