#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

struct Visibility {
    bool seen, nearShadows;
};

void AddSubmeshes(DrawList& list, Renderer& renderer, const RenderView& view, const Bounds& box, Visibility is) {
    DrawItem item{.geometry = renderer.GeometryFor(view.viewpoint),
                  .shadowed = is.nearShadows && renderer.receiveShadows,
                  .sortingOrder = renderer.sortingOrder,
                  .sequence = renderer.Owner().Id()};
    const Mesh* mesh = item.geometry.kept ? item.geometry.kept->get() : item.geometry.streamed;
    if (!mesh) return;
    const float depth = Dot(box.center, view.viewpoint.rotation * kForward);
    const std::vector<MaterialPtr>& materials = renderer.SharedMaterials();
    for (; item.submesh < std::min(materials.size(), mesh->submeshes.size()); ++item.submesh) {
        item.material = materials[item.submesh].get();
        if (!item.material || mesh->submeshes[item.submesh].empty()) continue;
        const DrawState& state = item.material->state;
        item.queue = state.queue;
        const bool opaque = state.queue < kTransparentQueue;
        // By its far side, which puts the ground after what stands on it.
        item.distance = opaque ? depth + Length(box.extents) : depth;
        if (is.seen) (opaque ? list.opaque : list.transparent).push_back(item);
        if (is.nearShadows && renderer.castShadows && state.blend == Blend::Opaque && !state.decal) {
            list.casters.push_back(item);
        }
    }
}

void AddOverlays(DrawList& list, const Camera& camera) {
    int sequence = 0;
    for (Overlay* overlay : Overlay::All()) {
        const Overlay::Placement placement = overlay->OverlayPlacement();
        if (placement.camera != &camera || !(camera.cullingMask & MaskOf(placement.layer))) continue;
        list.transparent.push_back({.overlay = overlay,
                                    .sortingOrder = placement.order,
                                    .queue = kTransparentQueue,
                                    .distance = placement.distance,
                                    .sequence = sequence++});
    }
}

}  // namespace

void DrawList::Collect(const RenderView& view) {
    casters.clear();
    opaque.clear();
    transparent.clear();
    const Frustum frustum(view.toClip), shadowBox(view.shadow ? view.shadow->toClip : view.toClip);
    for (Renderer* renderer : Renderer::All()) {
        if (!(view.camera.cullingMask & MaskOf(renderer->Owner().Layer()))) continue;
        Bounds box = renderer->WorldBounds();
        box.center = PreciseVec3{box.center} - view.viewpoint.position;
        if (renderer->cullDistance > 0 && box.DistanceTo(kZero) > renderer->cullDistance) continue;
        const Visibility is{frustum.Touches(box), view.shadow && shadowBox.Touches(box)};
        if (is.seen || (is.nearShadows && renderer->castShadows)) AddSubmeshes(*this, *renderer, view, box, is);
    }
    AddOverlays(*this, view.camera);

    // Near things first, so that what they hide is never shaded.
    std::ranges::sort(opaque, {}, [](const DrawItem& item) {
        return std::tuple(item.queue, item.distance, item.sequence, item.submesh);
    });
    std::ranges::sort(transparent, {}, [](const DrawItem& item) {
        return std::tuple(item.sortingOrder, item.queue, -item.distance, item.sequence, item.submesh);
    });
}

}  // namespace velo
