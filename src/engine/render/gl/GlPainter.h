#pragma once

#include <chrono>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/render/DrawList.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlCache.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlPairing.h"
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
    /// The parts of one see-through thing: of all their surfaces, only the nearest shows.
    void DrawSeeThrough(std::span<const DrawItem> parts);
    /// `depth` is in clip space; without one, nothing hides the overlay.
    void DrawOverlay(Overlay& overlay, const GlFrame& frame, std::optional<float> depth);
    /// Covers whatever is still at the far plane.
    void DrawSky(const Material& material);
    /// Replaces the whole frame with `picture` as the material draws it.
    void DrawPicture(const Material& material, const TexturePtr& picture);

    /// The kind of framebuffer that is bound.
    GlTarget target = GlTarget::Picture;

    /// Queues the pairings in which a thing of the world with `material` may be drawn, for rehearsal.
    void Prepare(const Material& material);
    /// Queues the pairings in which `picture` may be shown by an overlay.
    void Prepare(const Texture& picture);
    /// Whether any pairing waits to be rehearsed into a target of this kind.
    bool Rehearses(GlTarget kind) const;
    /// Draws each pairing that waits for a target of this `kind` once, into a corner of `frame`, until the time comes.
    /// A software renderer builds code for each new pairing and stalls the frame that first meets it; a rehearsal
    /// moves that to a calmer moment.
    void Rehearse(GlTarget kind, const GlFrame& frame, std::chrono::steady_clock::time_point until);

    GLuint NameOf(const TexturePtr& texture);
    /// Frees the GPU's copies of meshes and textures that are gone.
    void Sweep();

private:
    /// Null when its shader is broken. `mainTexture` stands in for the material's.
    const GlProgram* Use(const Material& material, unsigned features, const TexturePtr& mainTexture);
    /// The shader that draws `material` with the `features` of a way of drawing, and all the features of its program.
    std::pair<const Shader*, unsigned> VarietyFor(const Material& material, unsigned features,
                                                  const TexturePtr& mainTexture) const;
    void SetProperties(const GlProgram& program, const Material& material, const TexturePtr& mainTexture);
    const TexturePtr& CubeMapFor(const Material& material, std::string_view property) const;
    /// Sets the state for the bound program, and counts the pairing as met.
    void Apply(const DrawState& state);
    void SetState(const DrawState& state);
    /// A pairing to draw before it is needed, with the shader and features of its program, which may not be built yet.
    struct Rehearsal {
        const Shader* shader;
        unsigned features;
        GlPairing pairing;
    };
    void Queue(const Rehearsal& rehearsal);
    /// Queues drawing with `material`, or with it and `mainTexture` in place of its own, in the way of `features`.
    void QueueFor(const Material& material, const Texture* mainTexture, unsigned features, const DrawState& state,
                  GlTarget kind);
    /// Queues what a pairing just met for the first time implies will be met too.
    void QueueTwin();
    void DrawGeometry(const DrawItem& item, unsigned features, const DrawState& state);
    void DrawOverFrame(const Material& material, const TexturePtr& picture, const DrawState& state);
    void Submit(const GlMesh& mesh, uint32_t firstIndex, size_t indexCount);
    /// Only a see-through thing's depth is laid down without colour, so the mask changes only around it.
    void WriteColor(bool on);

    std::map<std::pair<const Shader*, unsigned>, GlProgram> programs_;
    /// Every pairing drawn with so far.
    std::set<GlPairing> met_;
    /// With VELOSTRAND_DRAW_LOG set, each draw that meets a pairing first, or that is slow, is logged with its time.
    bool logsDraws_ = std::getenv("VELOSTRAND_DRAW_LOG") != nullptr;
    GlPairing pairing_;
    std::vector<Rehearsal> rehearsals_;
    /// Textures of each form that a rehearsal needs, by `GlTexture::Form`.
    std::map<unsigned, TexturePtr> standIns_;
    bool meetsFirst_ = false;
    bool writesColor_ = true;
    bool drawsOverlay_ = false;
    GlCache<const Mesh, GlMesh> meshes_;
    GlCache<Texture, GlTexture> textures_;
    GlMesh stream_, coveringTriangle_;
    /// The covering triangle with bones, for a skinned program, whose vertices are laid out otherwise.
    std::optional<GlMesh> skinnedTriangle_;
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
        const Shader* shader = nullptr;  ///< The program's, and its features.
        unsigned programFeatures = 0;
        uint64_t textureForms = 0;
    } bound_;
};

}  // namespace velo
