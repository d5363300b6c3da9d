/*
 * Darkens a held button and shrinks it about its centre; Canvas applies this when drawing, not
 * when pointing.
 */
#include "engine/ui/Button.h"

namespace velo {

void Button::AffectLook(CanvasState& state) const {
    Control::AffectLook(state);
    if (!Held()) return;
    state.tint = state.tint.Shaded(0.82f);
    // Needs the basis from before the next line shrinks it, which keeps the centre still.
    state.origin += state.basis * Vec3{Frame().LocalRect().Center() * (1 - heldScale), 0};
    state.basis *= heldScale;
}

}  // namespace velo
