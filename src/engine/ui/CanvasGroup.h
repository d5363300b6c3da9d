#pragma once

#include "engine/ui/CanvasElement.h"

namespace velo {

/// Fades or locks its object and everything under it.
class CanvasGroup : public CanvasElement {
public:
    bool interactable = true;  ///< False: its controls ignore the pointer, but still stop it.
    bool takesPointer = true;  ///< False: the pointer passes through.

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);

private:
    void Affect(CanvasState& state) const override {
        state.tint.a *= Clamp01(alpha_);
        state.interactable &= interactable;
        state.takesPointer &= takesPointer;
    }

    float alpha_ = 1;
};

}  // namespace velo
