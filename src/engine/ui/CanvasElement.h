#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace velo {

/// What an object on a canvas inherits from its ancestors, and adds to for its descendants.
struct CanvasState {
    Mat3 basis{1};  ///< With `origin`, from the object's space to pixels.
    Vec3 origin;
    Rect clip;  ///< In pixels.
    Color tint;
    bool interactable = true;
    bool takesPointer = true;

    Vec2 ToScreen(Vec2 local) const { return origin + basis * Vec3{local, 0}; }
    /// Empty for an object that is scaled to nothing or seen edge on.
    std::optional<Vec2> ToLocal(Vec2 pixel) const;
    /// The part of the screen that the box around a rectangle of the object covers, after clipping.
    Rect Covered(const Rect& local) const;
};

/// The base of the components that need a rectangle on a canvas.
class CanvasElement : public Component {
public:
    /// Its object's rectangle, added if there was none.
    RectTransform& Frame() const;

protected:
    CanvasElement() { Join(Family::CanvasElement); }

    /// Before the scripts that use it when they are created.
    int Order() const override { return -800; }
    void OnCreate() override { Frame(); }

private:
    friend class Canvas;

    /// Changes what this object and its descendants inherit.
    virtual void Affect(CanvasState&) const {}
    /// The same, for changes that are drawn but do not move what the pointer hits.
    virtual void AffectLook(CanvasState&) const {}

    mutable Ref<RectTransform> frame_;
};

}  // namespace velo
