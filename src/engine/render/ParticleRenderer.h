#pragma once

#include "engine/render/Renderer.h"

namespace velo {

class ParticleSystem;

/// Draws a particle system. Disabling it hides the particles while they go on moving.
class ParticleRenderer : public Renderer {
public:
    explicit ParticleRenderer(ParticleSystem& system);

    Bounds WorldBounds() override;
    Geometry GeometryFor(const Viewpoint& viewpoint) override;

private:
    Ref<ParticleSystem> system_;
    Mesh mesh_;
};

/// A white disc that fades towards its rim, for smoke, sparks, snow and glows.
const TexturePtr& SoftDotTexture();

}  // namespace velo
