/*
 * Maps a tree of interface objects to the screen, both to draw it and to find the areas that a
 * pointer can meet. Both walks start from RootState, pass a CanvasState down from parent to child
 * and let each object's elements alter it through Affected. Drawing walks the tree anew and hands
 * the graphics to the batcher. AppendAreas keeps its walk as a flat list, kept_, and redoes the
 * branches whose object has a new revision. Canvases enter CanvasSystem's list when enabled and
 * leave it when disabled.
 */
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
    // Measured without the clip, or a clipped backdrop would be stretched too far.
    unclipped.clip = {Vec2{-1e9f}, Vec2{2e9f}};
    const Rect area = unclipped.Covered(graphic.Frame().LocalRect());
    if (area.size.y <= 0) return state;
    // A backdrop from 100 to 1100 on a screen 1200 high gets 1.2: its bottom moves to (100 - 100)
    // * 1.2 = 0, its top to 1200.
    const float taller = Screen::Size().y / area.size.y;
    Mat3 stretch{1};
    stretch[1][1] = taller;
    // Multiplied from the left, so it stretches along the screen's y even when the element is
    // turned.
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

// Pixels to a canvas unit. The lower limit of 1 pixel keeps it above zero, since other methods
// divide by it.
float Canvas::Scale() { return std::max(Screen::Size().y * Screen::Aspect() / Screen::LayoutAspect(), 1.f) / kHeight; }

Vec2 Canvas::Size() { return {Screen::Size().x / Scale(), kHeight}; }

// Takes off half of what the screen has beyond the canvas, so the result counts from the canvas's
// bottom-left corner.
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

// The state comes by value, so what an object's elements do to it reaches its children but not its
// siblings. When drawing, a fully transparent object takes its whole branch with it.
void Canvas::Collect(const Object& object, CanvasState state, std::vector<PlacedGraphic>& graphics, Purpose purpose) {
    Graphic* graphic = Affected(object, state, purpose);
    if (purpose == Purpose::Drawing && state.tint.a <= 0) return;
    // The stretch stays with this graphic; the children go on from the plain state.
    if (graphic) graphics.push_back({graphic, FilledToScreen(*graphic, state)});

    for (const Object* child : object.Children()) {
        if (child->ActiveSelf() && !HoldsCanvas(*child)) Collect(*child, Below(state, *child), graphics, purpose);
    }
}

// Changes the state in place, in the order of the components. The first enabled graphic is
// returned, but later elements still have their effect. AffectLook is left out for pointing, so a
// button that shrinks while held keeps its full area.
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
        // Scales the columns, so the child is scaled along its own axes first and then turned.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
        below.basis = state.basis * local;
    }
    return below;
}

void Canvas::AppendAreas(std::vector<GraphicArea>& areas) const {
    if (std::exchange(keptFor_, Screen::Size()) != Screen::Size() || kept_.empty()) {
        kept_.clear();
        Find(Owner(), RootState(), 0, 0, kept_);
    } else {
        // Parents stand before their children, so a parent's state is fresh when a child's branch
        // is redone from it. FindAgain returns the place after the branch.
        for (size_t at = 0; at < kept_.size();) {
            at = kept_[at].object->Revision() == kept_[at].revision ? at + 1 : FindAgain(at);
        }
    }
    for (const Kept& kept : kept_) {
        if (kept.area) areas.push_back(*kept.area);
    }
}

void Canvas::Find(const Object& object, const CanvasState& inherited, uint32_t at, uint32_t parent,
                  std::vector<Kept>& found) const {
    // An index, not a reference, because the calls for the children may reallocate the list. The
    // next line gives the same entry's index in kept_: with at = 5 and two already found, 7.
    const size_t own = found.size();
    const uint32_t place = at + static_cast<uint32_t>(own);
    const bool root = &object == &Owner();
    const bool shown = root || (object.ActiveSelf() && !HoldsCanvas(object));
    // Hidden objects are listed too, without their children, so that AppendAreas goes on comparing
    // their revision.
    found.push_back({.object = &object,
                     .revision = object.Revision(),
                     .end = place + 1,
                     .parent = parent,
                     .shown = shown,
                     .below = {},
                     .area = {}});
    if (!shown) return;
    CanvasState below = root ? inherited : Below(inherited, object);
    if (const Graphic* graphic = Affected(object, below, Purpose::Pointing)) {
        found[own].area = AreaOf(*graphic, FilledToScreen(*graphic, below));
    }
    found[own].below = below;
    for (const Object* child : object.Children()) Find(*child, below, at, place, found);
    found[own].end = at + static_cast<uint32_t>(found.size());
}

size_t Canvas::FindAgain(size_t at) const {
    const Kept& changed = kept_[at];
    // Copied, because the shifting below also changes this entry's own end.
    const size_t end = changed.end;
    found_.clear();
    Find(*changed.object, at == 0 ? RootState() : kept_[changed.parent].below, static_cast<uint32_t>(at),
         changed.parent, found_);
    const auto grown = static_cast<int64_t>(found_.size()) - static_cast<int64_t>(end - at);
    if (grown != 0) {
        // The places after it move, and so do the ends of those that hold it.
        const auto moved = [&](uint32_t& place) {
            // If the branch from 4 to 7 grows from three entries to five, an ancestor's end of 9
            // becomes 11, while places before 7 stay. The entries in found_ already have their
            // final places, so the shift must come before they are inserted.
            if (place >= end) place = static_cast<uint32_t>(place + grown);
        };
        for (Kept& kept : kept_) {
            moved(kept.end);
            moved(kept.parent);
        }
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(at), kept_.begin() + static_cast<std::ptrdiff_t>(end));
        kept_.insert(kept_.begin() + static_cast<std::ptrdiff_t>(at), found_.begin(), found_.end());
    } else {
        std::ranges::copy(found_, kept_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return at + found_.size();
}

GraphicArea Canvas::AreaOf(const Graphic& graphic, const CanvasState& state) {
    return {&graphic, state.Covered(graphic.Frame().LocalRect()), state.tint.a};
}

}  // namespace velo
