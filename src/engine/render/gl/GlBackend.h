#pragma once

#include "engine/render/gl/GlPainter.h"

namespace velo {

/// Takes each camera through its passes: shadows, opaque things, sky, transparent things, image effects.
class GlBackend {
public:
    GlBackend();
    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    void DrawFrame();
    void DrawToTarget(const Camera& camera);
    Image ReadScreen();
    Image Read(const TexturePtr& target);
    RenderStats Stats() const { return painter_.stats; }

private:
    /// Draws what waits to be rehearsed, for a few milliseconds.
    void Rehearse(const GlFrame& screen);
    /// How long after a scene loads its rehearsals go on: a run's opening, before the rider is handed control.
    static constexpr float kOpening = 4;
    void DrawScreenCameras(const GlFrame& frame);
    void DrawCamera(const Camera& camera, const GlFrame& frame);
    void DrawShadows(const RenderView& view);
    void DrawEffects(const Camera& camera, const GlFrame& frame);
    void DrawOverlays(const GlFrame& screen);

    GlFrame DrawingFrame(const TexturePtr& target);
    GlFrame ResolvedFrame(const TexturePtr& target);
    /// Makes what was drawn into a target readable as a texture.
    void Resolve(const TexturePtr& target);
    int Samples() const;

    GlPainter painter_;
    GlCache<Texture, GlSurface> surfaces_;
    std::optional<GlShadowMap> shadowMap_, rehearsalShadowMap_;
    TexturePtr sceneTarget_, effectSource_, rehearsalTarget_;
    Material copy_{Shader::Require("Unlit")};
    DrawList list_;
    std::vector<const Camera*> cameras_;
    std::vector<Overlay*> overlays_;
    bool drewAFrame_ = false;
};

}  // namespace velo
