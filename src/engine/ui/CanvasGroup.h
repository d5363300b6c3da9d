#pragma once

#include "engine/ui/CanvasElement.h"

namespace velo {

/// Fades or locks its object and everything under it.
class CanvasGroup : public CanvasElement {
public:
    float alpha = 1;
    bool interactable = true;  ///< False: its controls ignore the pointer, but still stop it.
    bool takesPointer = true;  ///< False: the pointer passes through.

private:
    void Affect(CanvasState& state) const override {
        state.tint.a *= Clamp01(alpha);
        state.interactable &= interactable;
        state.takesPointer &= takesPointer;
    }
};

}  // namespace velo
