#pragma once

#include "engine/ui/CanvasElement.h"

namespace velo {

/// Cuts what is under its object, for the eye and for the pointer, to the upright box around its rectangle.
class RectMask : public CanvasElement {
private:
    void Affect(CanvasState& state) const override { state.clip = state.Covered(Frame().LocalRect()); }
};

}  // namespace velo
