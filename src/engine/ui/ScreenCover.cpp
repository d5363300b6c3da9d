/*
 * Finds what covers a pixel of a canvas graphic or a 3D text by redoing the drawing order on the
 * CPU. The constructor turns the graphics into sheets; a camera's meshes become surfaces when a
 * query first needs them, and are then kept, so an instance describes one moment. OverGraphic and
 * OverText ask the sheets first, then the cameras drawn later, and last the meshes of their own
 * camera, by distance. HidesGraphic and HidesText repeat those queries over a set of pixels.
 */
#include "engine/ui/ScreenCover.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace velo {
namespace {

/// Surfaces nearer to each other than this, in units along the camera's view, lie in one plane.
constexpr float kSameDepth = 1e-3f;

// Twice the signed area of the triangle that the two vectors span, positive when b lies
// counterclockwise from a.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The weights of a triangle's corners at a point inside it.
std::optional<Vec3> Weights(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // Dividing by the signed area cancels the winding, so both windings work. For corners (0, 0),
    // (4, 0), (0, 4) and point (1, 1) the area term is 16 and the weights are 8/16, 4/16 and the
    // remaining 0.25.
    const float area = Cross2(b - a, c - a);
    if (std::abs(area) < 1e-9f) return std::nullopt;
    const Vec3 weights{Cross2(b - point, c - point) / area, Cross2(c - point, a - point) / area, 0};
    const Vec3 all = WithZ(weights, 1 - weights.x - weights.y);
    // A weight of exactly 0 passes, so a point on an edge shared by two triangles does not fall
    // between them.
    if (all.x < 0 || all.y < 0 || all.z < 0) return std::nullopt;
    return all;
}

/// A picture's alpha at a point from (0, 0) at its bottom-left corner to (1, 1); none where the picture is not known,
/// as a camera's is not.
std::optional<float> AlphaAt(const Texture& texture, Vec2 uv) {
    // Callers treat an unknown alpha as not hiding.
    if (texture.GetKind() != Texture::Kind::Flat) return std::nullopt;
    const Image& pixels = texture.Pixels();
    if (pixels.width <= 0 || pixels.height <= 0) return std::nullopt;
    // Keeps the fraction only: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    if (texture.GetSampling().repeat) uv -= glm::floor(uv);
    // A coordinate of exactly 1 would land one past the end: with a width of 4 it gives 4, clamped
    // to 3.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(pixels.width)), 0, pixels.width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(pixels.height)), 0, pixels.height - 1);
    return pixels.At(x, y).a;
}

}  // namespace

// A canvas graphic with what is needed to order it against cameras and other graphics. The sheets
// keep the order of the constructor's graphics, so an index into one is an index into the other.
struct ScreenCover::Sheet {
    PlacedGraphic placed;
    const Camera* camera;  ///< Of its canvas; null over all cameras.
    float distance;        ///< From that camera.
    Rect area;             ///< Around its rectangle on the screen.

    // Whether the graphic is opaque enough at the pixel. The pixel is taken into the graphic's own
    // space, the quad triangle that holds it is found, and the alphas of tint, picture and
    // vertices are multiplied there.
    bool Hides(Vec2 pixel, float opaque) const {
        Graphic& graphic = *placed.graphic;
        const float alpha = graphic.color.a * placed.state.tint.a;
        if (dynamic_cast<Label*>(&graphic) || graphic.SpecialMaterial() || alpha < opaque) return false;
        // Outside the clip box nothing of the graphic is drawn, so it cannot hide anything there.
        const std::optional<Vec2> local =
            placed.state.clip.Contains(pixel) ? placed.state.ToLocal(pixel) : std::nullopt;
        if (!local) return false;
        const TexturePtr picture = graphic.Picture();
        const std::vector<GraphicVertex>& quads = graphic.Quads();
        for (size_t first = 0; first + 3 < quads.size(); first += 4) {
            // Splits the four corners into triangles 0, 1, 2 and 0, 2, 3.
            for (const size_t second : {1, 2}) {
                const GraphicVertex &a = quads[first], &b = quads[first + second], &c = quads[first + second + 1];
                const std::optional<Vec3> at = Weights(a.position, b.position, c.position, *local);
                if (!at) continue;
                const Vec2 uv = a.uv * at->x + b.uv * at->y + c.uv * at->z;
                const std::optional<float> seen = picture ? AlphaAt(*picture, uv) : 1.f;
                const float shade = a.color.a * at->x + b.color.a * at->y + c.color.a * at->z;
                // The first triangle that holds the pixel decides. Alphas multiply, so 0.99 over a
                // picture of 0.98 gives 0.9702 and misses a limit of 0.98.
                return seen && alpha * shade * *seen >= opaque;
            }
        }
        return false;
    }
};

/// A mesh as one camera sees it, its corners projected once they are first needed.
struct ScreenCover::Surface {
    MeshRenderer* renderer;
    Rect area;  ///< Around all of it on the screen.
    // Matches the mesh's vertices index for index; x and y are on the screen, z is the distance
    // from the camera. They hold for one camera only, which is why surfaces are kept per camera.
    mutable std::vector<Vec3> corners;

    /// The distance of the nearest opaque part of it at the pixel, when it is nearer than `nearest`.
    std::optional<float> OpaqueAt(const Camera& camera, Vec2 pixel, std::optional<float> nearest, float opaque) const {
        // Surfaces leaves out renderers without a mesh, so this can be dereferenced.
        const Mesh& mesh = *renderer->GetMesh();
        if (corners.empty()) {
            corners.reserve(mesh.vertices.size());
            for (const Vertex& vertex : mesh.vertices)
                corners.push_back(camera.WorldToScreenPoint(renderer->Owner().TransformPoint(vertex.position)));
        }
        std::optional<float> found;
        for (size_t slot = 0; slot < mesh.submeshes.size(); ++slot) {
            const MaterialPtr material = renderer->SharedMaterial(slot);
            // Additive blending only adds light to what is behind, so it does not hide it.
            if (!material || material->state.blend == Blend::Additive) continue;
            const std::vector<uint32_t>& indices = mesh.submeshes[slot];
            for (size_t first = 0; first + 2 < indices.size(); first += 3) {
                const std::array<uint32_t, 3> at{indices[first], indices[first + 1], indices[first + 2]};
                const std::optional<float> depth = DepthAt(camera, *material, mesh, at, pixel, opaque);
                // Lowering `nearest` along with `found` makes later triangles beat the best so
                // far: from 10, depths 12, 8 and 9 leave 8. If none is nearer, the result stays
                // empty.
                if (depth && (!nearest || *depth < *nearest)) nearest = found = depth;
            }
        }
        return found;
    }

    // The distance at which one triangle covers the pixel, or nothing when it is clipped, culled,
    // beside the pixel or too transparent there. `at` indexes both `corners` and the mesh's
    // vertices.
    std::optional<float> DepthAt(const Camera& camera, const Material& material, const Mesh& mesh,
                                 const std::array<uint32_t, 3>& at, Vec2 pixel, float opaque) const {
        const Vec3 &a = corners[at[0]], &b = corners[at[1]], &c = corners[at[2]];
        // A corner in front of the near plane has no usable projection, so the whole triangle is
        // left out.
        if (std::min({a.z, b.z, c.z}) < camera.nearClip) return std::nullopt;
        // Seen from its front, a triangle's corners run clockwise.
        const bool front = Cross2(Vec2(b - a), Vec2(c - a)) < 0;
        if ((material.state.cull == Cull::Back && !front) || (material.state.cull == Cull::Front && front))
            return std::nullopt;
        const std::optional<Vec3> weights = Weights(Vec2(a), Vec2(b), Vec2(c), pixel);
        if (!weights) return std::nullopt;
        // Across a perspective picture, what is linear in the world is linear in 1 / distance.
        Vec3 along = *weights;
        float depth = glm::dot(along, Vec3{a.z, b.z, c.z});
        if (!camera.orthographic) {
            // Screen weights 0.5 and 0.5 between distances 2 and 6 give 1 / (0.25 + 0.0833) = 3,
            // not 4. The weights then become 0.75 and 0.25, which the texture coordinates and
            // vertex colours below rely on.
            depth = 1 / glm::dot(along, 1.f / Vec3{a.z, b.z, c.z});
            along = along / Vec3{a.z, b.z, c.z} * depth;
        }
        const bool cutout = material.GetShader().name == "Cutout";
        // An opaque material that is no cutout ignores its alpha, so its texture need not be read.
        if (material.state.blend != Blend::Opaque || cutout) {
            const Vertex &p = mesh.vertices[at[0]], &q = mesh.vertices[at[1]], &r = mesh.vertices[at[2]];
            const Vec2 uv = (p.uv * along.x + q.uv * along.y + r.uv * along.z) * material.tiling + material.offset;
            const TexturePtr& picture = material.MainTexture();
            const std::optional<float> seen = picture ? AlphaAt(*picture, uv) : 1.f;
            if (!seen) return std::nullopt;
            // A cutout pixel is either drawn whole or not at all, so the picture's alpha becomes 1
            // or 0 and the material's colour plays no part.
            const float alpha = cutout ? (*seen >= 0.5f ? 1.f : 0.f)
                                       : material.MainColor().a * *seen *
                                             (p.color.a * along.x + q.color.a * along.y + r.color.a * along.z);
            if (alpha < opaque) return std::nullopt;
        }
        return depth;
    }
};

ScreenCover::ScreenCover(std::vector<const Camera*> cameras, const std::vector<PlacedGraphic>& graphics, float opaque)
    : cameras_(std::move(cameras)), opaque_(opaque) {
    // They arrive foremost first; reversed, a camera's index is its rank.
    std::ranges::reverse(cameras_);
    for (const PlacedGraphic& placed : graphics) {
        const Canvas* canvas = placed.graphic->Owner().GetInParent<Canvas>().Get();
        const Camera* camera = canvas ? canvas->camera.Get() : nullptr;
        sheets_.push_back({placed, camera, canvas ? canvas->planeDistance : 0,
                           placed.state.Covered(placed.graphic->Frame().LocalRect())});
    }
}

// Defined here because destroying the vectors needs Sheet and Surface complete, and the header
// only declares them.
ScreenCover::~ScreenCover() = default;

// For cameras passed as {front, back}, back ranks 0, front 1 and a null camera 2. A camera that
// was not passed ranks -1, below the others.
int ScreenCover::Rank(const Camera* camera) const {
    if (!camera) return static_cast<int>(cameras_.size());
    const auto found = std::ranges::find(cameras_, camera);
    return found == cameras_.end() ? -1 : static_cast<int>(found - cameras_.begin());
}

// Built once per camera and not refreshed, so later changes in the scene do not show. The returned
// reference stays valid as other cameras are added, since a std::map does not move its elements.
const std::vector<ScreenCover::Surface>& ScreenCover::Surfaces(const Camera& camera) const {
    const auto known = surfaces_.find(&camera);
    if (known != surfaces_.end()) return known->second;
    std::vector<Surface>& surfaces = surfaces_[&camera];
    constexpr float kFar = std::numeric_limits<float>::max();
    for (Renderer* renderer : Renderer::All()) {
        auto* mesh = dynamic_cast<MeshRenderer*>(renderer);
        if (!mesh || dynamic_cast<TextMesh*>(mesh) || dynamic_cast<SkinnedMeshRenderer*>(mesh) || !mesh->GetMesh())
            continue;
        if (!(camera.cullingMask & MaskOf(mesh->Owner().Layer()))) continue;
        const Bounds box = mesh->WorldBounds();
        // A cull distance of 0 sets no limit.
        if (mesh->cullDistance > 0 && box.DistanceTo(camera.Owner().Position()) > mesh->cullDistance) continue;
        Vec2 min{kFar}, max{-kFar};
        bool behind = false;
        for (const float x : {-1.f, 1.f}) {
            for (const float y : {-1.f, 1.f}) {
                for (const float z : {-1.f, 1.f}) {
                    const Vec3 point = camera.WorldToScreenPoint(box.center + box.extents * Vec3{x, y, z});
                    // One such corner spoils the bounds. The box used instead starts at -kFar / 2,
                    // so that its far edge, kFar / 2, does not overflow.
                    behind = behind || point.z < camera.nearClip;
                    min = glm::min(min, Vec2(point));
                    max = glm::max(max, Vec2(point));
                }
            }
        }
        // What reaches behind the camera may stand anywhere on the screen.
        surfaces.push_back({mesh, behind ? Rect{Vec2{-kFar / 2}, Vec2{kFar}} : Rect{min, max - min}});
    }
    return surfaces;
}

std::optional<ScreenCover::Hit> ScreenCover::NearestSurface(const Camera& camera, Vec2 pixel,
                                                            const Passes& passes) const {
    std::optional<float> nearest;
    const Object* thing = nullptr;
    for (const Surface& surface : Surfaces(camera)) {
        // The cheap box test comes first, so `passes` is asked only about things whose box holds
        // the pixel. An empty `passes` lets nothing by.
        if (!surface.area.Contains(pixel) || (passes && passes(surface.renderer->Owner(), surface.area))) continue;
        // Handing over the best depth so far means that a result is nearer by definition; at equal
        // depth the earlier surface stays.
        if (const std::optional<float> depth = surface.OpaqueAt(camera, pixel, nearest, opaque_)) {
            nearest = depth;
            thing = &surface.renderer->Owner();
        }
    }
    return nearest ? std::optional(Hit{*nearest, thing}) : std::nullopt;
}

const Object* ScreenCover::OverGraphic(size_t index, Vec2 pixel, const Passes& passes) const {
    // at() throws on a bad index, which also guarantees that the loop below starts from a size of
    // at least 1.
    const Sheet& own = sheets_.at(index);
    const int rank = Rank(own.camera);
    // The decrement comes before the test: with 4 sheets and index 1 it visits 3 and 2, then
    // stops.
    for (size_t above = sheets_.size(); --above > index;) {  // The topmost first.
        const Sheet& sheet = sheets_[above];
        if (sheet.Hides(pixel, opaque_) && !(passes && passes(sheet.placed.graphic->Owner(), sheet.area)))
            return &sheet.placed.graphic->Owner();
    }
    // A canvas without a camera lies over the cameras' pictures, so no mesh can cover it.
    if (!own.camera) return nullptr;
    for (const Camera* camera : cameras_) {
        if (Rank(camera) <= rank) continue;
        if (const std::optional<Hit> hit = NearestSurface(*camera, pixel, passes)) return hit->thing;
    }
    const std::optional<Hit> nearer = NearestSurface(*own.camera, pixel, passes);
    // For a canvas plane at 5, a mesh at 4.99 hides the graphic, while one at 4.9995 counts as
    // lying in the plane.
    return nearer && nearer->distance < own.distance - kSameDepth ? nearer->thing : nullptr;
}

const Object* ScreenCover::OverText(TextMesh& text, const Camera& camera, Vec2 pixel, const Passes& passes,
                                    bool ownDepth) const {
    const int rank = Rank(&camera);
    const MaterialPtr material = text.SharedMaterial();
    // Without a depth test the text is drawn regardless of distance, so neither sheets nor meshes
    // of its own camera count as nearer.
    const bool depthTested = material && material->state.depthTest;
    // The middle of the text stands for the whole of it, whichever pixel is asked about.
    const float depth = camera.WorldToScreenPoint(text.Owner().TransformPoint({text.Extent().Center(), 0})).z;
    for (const Sheet& sheet : sheets_ | std::views::reverse) {  // The topmost first.
        const bool over = Rank(sheet.camera) > rank ||
                          (sheet.camera == &camera && depthTested && sheet.distance < depth - kSameDepth);
        if (over && sheet.Hides(pixel, opaque_) && !(passes && passes(sheet.placed.graphic->Owner(), sheet.area)))
            return &sheet.placed.graphic->Owner();
    }
    for (const Camera* later : cameras_) {
        if (Rank(later) <= rank) continue;
        if (const std::optional<Hit> hit = NearestSurface(*later, pixel, passes)) return hit->thing;
    }
    // `ownDepth` leaves out only the meshes of the text's camera; nearer canvases of that camera
    // were already counted above.
    const std::optional<Hit> nearer = depthTested && ownDepth ? NearestSurface(camera, pixel, passes) : std::nullopt;
    return nearer && nearer->distance < depth - kSameDepth ? nearer->thing : nullptr;
}

bool ScreenCover::HidesGraphic(size_t index, std::span<const Vec2> pixels) const {
    // all_of is true for an empty range, so no pixels must be ruled out first. Different things
    // may hide different pixels.
    return !pixels.empty() && std::ranges::all_of(pixels, [&](Vec2 pixel) { return OverGraphic(index, pixel); });
}

bool ScreenCover::HidesText(TextMesh& text, const Camera& camera, std::span<const Vec2> pixels) const {
    return !pixels.empty() && std::ranges::all_of(pixels, [&](Vec2 pixel) { return OverText(text, camera, pixel); });
}

}  // namespace velo
