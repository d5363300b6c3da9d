/*
 * Dims a locked control by multiplying the tint it inherits.
 */
#include "engine/ui/Control.h"

namespace velo {

void Control::AffectLook(CanvasState& state) const {
    constexpr Color kLocked{0.5f, 0.52f, 0.58f};
    if (!interactable && dimsWhenLocked) state.tint = state.tint * kLocked;
}

}  // namespace velo
