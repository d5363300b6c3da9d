/*
 * Sorts what a camera sees into lists ready to draw. `Collect` culls the renderers against the
 * view and the shadow box, and splits each survivor into one item per submesh. Overlays and faded
 * things then join the transparent items, and the sorting comes last.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

/// A see-through renderer casts a shadow only while it is at least this opaque, as a shadow cannot fade along with it.
constexpr float kShadowOpacity = 0.5f;

// The two are independent: a renderer outside the view may still throw its shadow into it.
struct Visibility {
    bool seen, nearShadows;
};

void AddSubmeshes(DrawList& list, Renderer& renderer, const RenderView& view, const Bounds& box, Visibility is) {
    DrawItem item{.geometry = renderer.GeometryFor(view.viewpoint),
                  .shadowed = is.nearShadows && renderer.receiveShadows,
                  .sortingOrder = renderer.sortingOrder,
                  .sequence = renderer.Owner().Id()};
    const Mesh* mesh = item.geometry.kept ? item.geometry.kept->get() : item.geometry.streamed;
    // A renderer with no geometry at present adds nothing.
    if (!mesh) return;
    // The box is already relative to the viewpoint, so this is its centre's depth along the line
    // of sight.
    const float depth = Dot(box.center, view.viewpoint.rotation * kForward);
    const bool faded = renderer.opacity < 1;
    if (faded) {
        item.opacity = renderer.opacity;
        // A renderer without a group becomes a thing of its own, under its negated id.
        item.group = renderer.seeThroughGroup != 0 ? renderer.seeThroughGroup : -renderer.Owner().Id();
    }
    const std::vector<MaterialPtr>& materials = renderer.SharedMaterials();
    // Stops at the shorter of the two lists. One item is reused as the template and its `submesh`
    // is the counter, so whatever differs between submeshes must be set anew in each pass.
    for (; item.submesh < std::min(materials.size(), mesh->submeshes.size()); ++item.submesh) {
        item.material = materials[item.submesh].get();
        if (!item.material || mesh->submeshes[item.submesh].empty()) continue;
        const DrawState& state = item.material->state;
        item.queue = state.queue;
        // Ground centred at depth 10 with extents of length 50 sorts at 60, after a crate at depth
        // 8 with extents of length 1, at 9.
        const bool opaque = state.queue < kTransparentQueue;
        // By its far side, which puts the ground after what stands on it.
        item.distance = opaque && !faded ? depth + Length(box.extents) : depth;
        // Fading outranks the material's queue: even opaque submeshes go to the see-through list,
        // to be drawn with their thing.
        if (is.seen) (faded ? list.seeThrough : opaque ? list.opaque : list.transparent).push_back(item);
        // Tested apart from `seen`, so that casters outside the view are kept.
        if (is.nearShadows && renderer.castShadows && renderer.opacity >= kShadowOpacity &&
            state.blend == Blend::Opaque && !state.decal) {
            list.casters.push_back(item);
        }
    }
}

void AddOverlays(DrawList& list, const Camera& camera) {
    int sequence = 0;
    for (Overlay* overlay : Overlay::All()) {
        const Overlay::Placement placement = overlay->OverlayPlacement();
        // An overlay belongs to one camera, and that camera's culling mask still applies to it.
        if (placement.camera != &camera || !(camera.cullingMask & MaskOf(placement.layer))) continue;
        list.transparent.push_back({.overlay = overlay,
                                    .sortingOrder = placement.order,
                                    .queue = kTransparentQueue,
                                    .distance = placement.distance,
                                    .sequence = sequence++});
    }
}

/// Puts the parts of each see-through thing together, and the thing among the transparent ones by its nearest part.
void AddSeeThroughThings(DrawList& list) {
    // Within a thing, what is opaque comes first, and the parts of one renderer in the order of its submeshes.
    std::ranges::sort(list.seeThrough, {}, [](const DrawItem& item) {
        // The group must lead, since the loop below takes each run of equal groups for one thing.
        return std::tuple(item.group, item.queue, item.sequence, item.submesh);
    });
    // The items made here point into `seeThrough`. It must not grow or be sorted again while they
    // are in use, and the spans in a copied list would still refer to the original.
    const std::span<const DrawItem> all = list.seeThrough;
    for (auto first = all.begin(); first != all.end();) {
        const auto end =
            std::find_if(first, all.end(), [&](const DrawItem& item) { return item.group != first->group; });
        const std::span<const DrawItem> parts(first, end);
        // The thing takes the lowest sorting order and the nearest distance among its parts, which
        // may come from different parts.
        list.transparent.push_back({.sortingOrder = std::ranges::min(parts, {}, &DrawItem::sortingOrder).sortingOrder,
                                    .queue = kTransparentQueue,
                                    .distance = std::ranges::min(parts, {}, &DrawItem::distance).distance,
                                    .sequence = first->group,
                                    .seeThrough = parts});
        first = end;
    }
}

}  // namespace

void DrawList::Collect(const RenderView& view) {
    casters.clear();
    opaque.clear();
    transparent.clear();
    seeThrough.clear();
    // Without a shadow the second frustum is only a filler; `view.shadow` is tested before its
    // answer counts.
    const Frustum frustum(view.toClip), shadowBox(view.shadow ? view.shadow->toClip : view.toClip);
    for (Renderer* renderer : Renderer::All()) {
        if (!(view.camera.cullingMask & MaskOf(renderer->Owner().Layer())) || renderer->opacity <= 0) continue;
        Bounds box = renderer->WorldBounds();
        // Both frustums and the distance check take positions relative to the viewpoint, so this
        // has to come before them.
        box.center = PreciseVec3{box.center} - view.viewpoint.position;
        // A `cullDistance` of zero means no limit. It drops the shadow along with the renderer.
        if (renderer->cullDistance > 0 && box.DistanceTo(kZero) > renderer->cullDistance) continue;
        const Visibility is{frustum.Touches(box), view.shadow && shadowBox.Touches(box)};
        if (is.seen || (is.nearShadows && renderer->castShadows)) AddSubmeshes(*this, *renderer, view, box, is);
    }
    AddOverlays(*this, view.camera);
    // Must follow the loop that fills `seeThrough` and precede the sorting of `transparent`, to
    // which it adds.
    AddSeeThroughThings(*this);

    // Near things first, so that what they hide is never shaded.
    std::ranges::sort(opaque, {}, [](const DrawItem& item) {
        return std::tuple(item.queue, item.distance, item.sequence, item.submesh);
    });
    std::ranges::sort(transparent, {}, [](const DrawItem& item) {
        // The negated distance puts far things first, so that nearer ones blend over them: 12
        // comes before 5. A sorting order outranks both queue and distance.
        return std::tuple(item.sortingOrder, item.queue, -item.distance, item.sequence, item.submesh);
    });
}

}  // namespace velo
