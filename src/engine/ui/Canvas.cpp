#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace velo {
namespace {

/// A backdrop reaches from the screen's bottom to its top, so that no strip of the world above or below the canvas's
/// band stays bright or open to taps.
CanvasState FilledToScreen(const Graphic& graphic, CanvasState state) {
    if (!graphic.backdrop) return state;
    CanvasState unclipped = state;
    unclipped.clip = {Vec2{-1e9f}, Vec2{2e9f}};
    const Rect area = unclipped.Covered(graphic.Frame().LocalRect());
    if (area.size.y <= 0) return state;
    const float taller = Screen::Size().y / area.size.y;
    Mat3 stretch{1};
    stretch[1][1] = taller;
    state.basis = stretch * state.basis;
    state.origin.y = (state.origin.y - area.Min().y) * taller;
    return state;
}

/// A canvas under another is a root of its own, gathered by itself.
bool HoldsCanvas(const Object& object) {
    bool holds = false;
    object.ForEachComponent([&holds](const Component& component) { holds |= component.InFamily(Family::Canvas); });
    return holds;
}

}  // namespace

float Canvas::Scale() { return std::max(Screen::Size().y * Screen::Aspect() / Screen::LayoutAspect(), 1.f) / kHeight; }

Vec2 Canvas::Size() { return {Screen::Size().x / Scale(), kHeight}; }

Vec2 Canvas::FromScreen(Vec2 pixel) { return (pixel - (Screen::Size() - Size() * Scale()) / 2.f) / Scale(); }

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    return Screen::Size() / 2.f + Vec2(Owner().InverseTransformPoint(world)) * Scale();
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) const {
    return Owner().TransformPoint({(pixel - Screen::Size() / 2.f) / Scale(), 0});
}

void Canvas::FitToScreen() { RectTransform::Of(Owner()).SetSize(Size()); }

void Canvas::OnEnable() {
    FitToScreen();
    CanvasSystem::Current().canvases_.push_back(this);
    ShowOverlay(true);
}

void Canvas::OnDisable() {
    std::erase(CanvasSystem::Current().canvases_, this);
    ShowOverlay(false);
}

Overlay::Placement Canvas::OverlayPlacement() const { return {sortOrder, camera, planeDistance, Owner().Layer()}; }

void Canvas::FillOverlay(OverlayList& list) {
    drawn_.clear();
    Collect(drawn_, Purpose::Drawing);
    batcher_.Fill(list, drawn_);
}

bool Canvas::OnScreen() const {
    return !camera || (camera->ActiveAndEnabled() && !camera->target && camera->cullingMask & MaskOf(Owner().Layer()));
}

CanvasState Canvas::RootState() {
    return {.basis = Mat3{Scale()}, .origin = {Screen::Size() / 2.f, 0}, .clip = {{}, Screen::Size()}};
}

void Canvas::Collect(std::vector<PlacedGraphic>& graphics, Purpose purpose) const {
    Collect(Owner(), RootState(), graphics, purpose);
}

void Canvas::Collect(const Object& object, CanvasState state, std::vector<PlacedGraphic>& graphics, Purpose purpose) {
    Graphic* graphic = Affected(object, state, purpose);
    if (purpose == Purpose::Drawing && state.tint.a <= 0) return;
    if (graphic) graphics.push_back({graphic, FilledToScreen(*graphic, state)});

    for (const Object* child : object.Children()) {
        if (child->ActiveSelf() && !HoldsCanvas(*child)) Collect(*child, Below(state, *child), graphics, purpose);
    }
}

Graphic* Canvas::Affected(const Object& object, CanvasState& state, Purpose purpose) {
    Graphic* graphic = nullptr;
    object.ForEachComponent([&](Component& component) {
        if (!component.ActiveAndEnabled() || !component.InFamily(Family::CanvasElement)) return;
        const auto& element = static_cast<const CanvasElement&>(component);
        element.Affect(state);
        if (purpose == Purpose::Drawing) element.AffectLook(state);
        if (!graphic && component.InFamily(Family::Graphic)) graphic = &static_cast<Graphic&>(component);
    });
    return graphic;
}

CanvasState Canvas::Below(const CanvasState& state, const Object& child) {
    CanvasState below = state;
    below.origin += state.basis * child.LocalPosition();
    // Most of an interface is neither turned nor scaled against its parent.
    const Quat turn = child.LocalRotation();
    const Vec3 scale = child.LocalScale();
    if (turn != Quat{} || scale != kOne) {
        Mat3 local = glm::mat3_cast(turn);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
        below.basis = state.basis * local;
    }
    return below;
}

void Canvas::AppendAreas(std::vector<GraphicArea>& areas) const {
    if (std::exchange(keptFor_, Screen::Size()) != Screen::Size()) kept_.object = nullptr;
    Keep(kept_, Owner(), RootState(), areas);
}

void Canvas::Keep(Kept& kept, const Object& object, const CanvasState& state, std::vector<GraphicArea>& areas) const {
    if (kept.object != &object || kept.revision != object.Revision()) return Find(kept, object, state, areas);
    if (!kept.shown) return;
    if (kept.area) areas.push_back(*kept.area);
    const std::vector<Object*>& children = object.Children();
    for (size_t index = 0; index < children.size(); ++index) {
        Keep(kept.children[index], *children[index], kept.below, areas);
    }
}

void Canvas::Find(Kept& kept, const Object& object, const CanvasState& state, std::vector<GraphicArea>& areas) const {
    kept.object = &object;
    kept.revision = object.Revision();
    const bool root = &object == &Owner();
    kept.shown = root || (object.ActiveSelf() && !HoldsCanvas(object));
    kept.area.reset();
    if (!kept.shown) return kept.children.clear();
    kept.below = root ? state : Below(state, object);
    if (const Graphic* graphic = Affected(object, kept.below, Purpose::Pointing)) {
        kept.area = AreaOf(*graphic, FilledToScreen(*graphic, kept.below));
        areas.push_back(*kept.area);
    }
    const std::vector<Object*>& children = object.Children();
    kept.children.resize(children.size());
    for (size_t index = 0; index < children.size(); ++index) {
        Find(kept.children[index], *children[index], kept.below, areas);
    }
}

GraphicArea Canvas::AreaOf(const Graphic& graphic, const CanvasState& state) {
    return {&graphic, state.Covered(graphic.Frame().LocalRect()), state.tint.a};
}

}  // namespace velo
