#pragma once

#include "engine/ui/Graphic.h"

namespace velo {

/// Draws the `ParticleSystem` of its object on the canvas, in the object's turn. That system has no material, and its
/// sizes and speeds are in canvas units; the shape `Circle` throws along the screen.
class UIParticleSystem : public Graphic {
public:
    TexturePtr particleTexture;  ///< A soft dot when null.

    TexturePtr Picture() const override;

private:
    void OnLateFrame() override { MarkChanged(); }
    void Build(std::vector<GraphicVertex>& quads, const Rect& area) override;
};

}  // namespace velo
