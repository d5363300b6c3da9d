#pragma once

#include "engine/ui/CanvasElement.h"

namespace velo {

/// Whatever answers the pointer on a canvas. It is reached through any graphic at or under its object that takes the
/// pointer. Its looks (dim while not interactable, sunk while held) cover all that is under it, and change no pose or
/// colour that a script reads.
class Control : public CanvasElement {
public:
    bool interactable = true;
    /// False for a control that should look the same while it is not interactable.
    bool dimsWhenLocked = true;

    /// A finger is down on it.
    bool Held() const { return held_; }

protected:
    void AffectLook(CanvasState& state) const override;

private:
    friend class PointerRouter;

    // Positions are in the object's own space.
    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/) {}
    /// Pressed and released on it.
    virtual void OnClick() {}
    /// False lets a scroll view above it take over once the finger travels.
    virtual bool KeepsDrag() const { return false; }

    bool held_ = false;
};

}  // namespace velo
