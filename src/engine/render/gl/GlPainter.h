#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlCache.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlSurface.h"
#include "engine/render/gl/GlTexture.h"

namespace velo {

/// Draws triangles with materials into the framebuffer that is bound.
class GlPainter {
public:
    GlPainter();

    RenderStats stats;

    /// Sets the camera, light and air for what follows. `toClip` is the camera's or the sun's.
    void BeginPass(const RenderView& view, const Mat4& toClip);
    void Clear(GLbitfield buffers, Color color = kClear);
    void Draw(const DrawItem& item);
    void DrawDepth(const DrawItem& item);
    /// `depth` is in clip space; without one, nothing hides the overlay.
    void DrawOverlay(Overlay& overlay, const GlFrame& frame, std::optional<float> depth);
    /// Covers whatever is still at the far plane.
    void DrawSky(const Material& material);
    /// Replaces the whole frame with `picture` as the material draws it.
    void DrawPicture(const Material& material, const TexturePtr& picture);

    GLuint NameOf(const TexturePtr& texture);
    /// Frees the GPU's copies of meshes and textures that are gone.
    void Sweep();

private:
    /// Null when its shader is broken. `mainTexture` stands in for the material's.
    const GlProgram* Use(const Material& material, unsigned features, const TexturePtr& mainTexture);
    void SetProperties(const GlProgram& program, const Material& material, const TexturePtr& mainTexture);
    const TexturePtr& CubeMapFor(const Material& material, std::string_view property) const;
    void Apply(const DrawState& state);
    void DrawGeometry(const DrawItem& item, unsigned features, const DrawState& state);
    void DrawOverFrame(const Material& material, const TexturePtr& picture, const DrawState& state);
    void Submit(const GlMesh& mesh, uint32_t firstIndex, size_t indexCount);

    std::map<std::pair<const Shader*, unsigned>, GlProgram> programs_;
    GlCache<const Mesh, GlMesh> meshes_;
    GlCache<Texture, GlTexture> textures_;
    GlMesh stream_, coveringTriangle_;
    GlBufferName scene_;
    OverlayList overlay_;
    Material plainOverlay_{Shader::Require("Transparent")};
    TexturePtr white_, whiteCube_;
    PreciseVec3 eye_;

    /// What is in use, so that a run of draws with one material sets it once.
    struct Bound {
        const Material* material = nullptr;
        const Texture* mainTexture = nullptr;
        unsigned features = 0;
        const GlProgram* program = nullptr;
    } bound_;
};

}  // namespace velo
