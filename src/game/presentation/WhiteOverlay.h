#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/SingletonScript.h"

namespace velo {

/// The flash of a photograph.
class WhiteOverlay : public SingletonScript<WhiteOverlay> {
public:
    Ref<Renderer> quad;  ///< Covers the screen.

    float BlackOverlay() const { return blackOverlay_; }

    /// From 0, clear, to 1.
    void Set(float opacity) {
        blackOverlay_ = opacity;
        quad->OwnMaterial().SetMainColor(kWhite.WithAlpha(opacity));
        quad->SetEnabled(opacity > 0.01f);
    }

private:
    float blackOverlay_ = 0;
};

}  // namespace velo
