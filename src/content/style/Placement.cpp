/*
 * Turns short descriptions of a rectangle into anchors, pivot, position and size, and makes
 * objects that stand there. The `Place` functions only compute; `SetPlace` writes the result to an
 * object's frame. Rows, columns and grids are such rectangles with a layout group added.
 */
#include "content/style/Placement.h"

namespace velo::style {
namespace {

// Rows and columns pass a constant of `LayoutGroup` as `columns`, where a grid passes its real
// count.
LayoutGroup& AddLayout(Object& object, int columns, float spacing, Vec2 align) {
    LayoutGroup& layout = object.Add<LayoutGroup>();
    layout.columns = columns;
    layout.spacing = Vec2{spacing};
    layout.align = align;
    return layout;
}

}  // namespace

// Both anchors are one point, so the size is the rectangle's own and doesn't follow the parent's.
Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

Place Around(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor::kCenter, offset, size}; }

Place Sized(Vec2 size) { return At(anchor::kCenter, {}, size); }

Place Filling(Vec2 margin) { return Inset(margin.x, margin.y, margin.x, margin.y); }

// The anchors span the parent, so the size is what is taken off it and the position is the shift
// of the middle. `Inset(10, 20, 30, 40)` gives position (-10, -10) and size (-40, -60): in a
// parent of 100 x 200, that is 60 x 140 with its left edge at 10 and its bottom at 20.
Place Inset(float left, float bottom, float right, float top) {
    const Vec2 min{left, bottom}, max{right, top};
    return {anchor::kBottomLeft, anchor::kTopRight, anchor::kCenter, (min - max) / 2.f, -(min + max)};
}

// The pivot lies on the anchor's height, so `Across(1, -100, 80)` has its top edge 100 below the
// parent's top and its bottom edge 180 below.
Place Across(float anchorY, float offset, float height, float margin) {
    return {{0, anchorY}, {1, anchorY}, {0.5f, anchorY}, {0, offset}, {-2 * margin, height}};
}

void SetPlace(Object& object, const Place& place) {
    RectTransform& frame = RectTransform::Of(object);
    frame.SetAnchors(place.anchorMin, place.anchorMax);
    frame.SetPivot(place.pivot);
    frame.SetSizeDelta(place.sizeDelta);
    frame.SetAnchoredPosition(place.position);
}

Object& MakeCanvas(Object& object, int sortOrder) {
    Canvas& canvas = object.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.FitToScreen();
    return object;
}

Object& AddCanvas(Scene& scene, std::string name, int sortOrder) {
    return MakeCanvas(scene.Add(std::move(name)), sortOrder);
}

Object& AddRect(Object& parent, std::string name, const Place& place) {
    Object& object = parent.AddChild(std::move(name));
    SetPlace(object, place);
    return object;
}

LayoutGroup& AddRow(Object& parent, std::string name, const Place& place, float spacing, Vec2 align) {
    return AddLayout(AddRect(parent, std::move(name), place), LayoutGroup::kRow, spacing, align);
}

LayoutGroup& AddColumn(Object& parent, std::string name, const Place& place, float spacing, Vec2 align) {
    return AddLayout(AddRect(parent, std::move(name), place), LayoutGroup::kColumn, spacing, align);
}

LayoutGroup& AddGrid(Object& parent, std::string name, const Place& place, int columns, float spacing) {
    return AddLayout(AddRect(parent, std::move(name), place), columns, spacing, anchor::kCenter);
}

}  // namespace velo::style
