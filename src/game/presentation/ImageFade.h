#pragma once

#include "engine/ui/CanvasImage.h"

namespace velo {

/// Fades the picture on a component's object in and out in scaled time, and switches it off while it is clear.
class ImageFade {
public:
    /// It begins clear.
    void Attach(Component& owner);

    bool Animating() const { return fade_.Running(); }
    bool Shown() const { return image_->Enabled(); }

    // These two go on from the present opacity, and replace a running fade.
    void In(float opacity) { To(opacity, 0.3f); }
    void Out(bool immediately);
    /// A running fade goes on all the same.
    void Set(float opacity);

private:
    void To(float opacity, float length);
    Routine FadeHelper(float start, float target, float length);

    Ref<Component> owner_;
    Ref<CanvasImage> image_;
    RoutineHandle fade_;
};

}  // namespace velo
