#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace velo::style {

/// Where a rectangle goes in its parent, in canvas units with +y up. Only 960 x 720 is sure to be on the screen, so
/// whatever belongs at a side is anchored to that side.
struct Place {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
};

/// That point of the rectangle stands at `offset` from the same point of its parent, and is its pivot:
/// `At(anchor::kTopRight, {-20, -20}, {200, 60})`.
Place At(Vec2 anchor, Vec2 offset, Vec2 size);
/// The rectangle's middle stands at `offset` from that point of its parent: for what is scaled or turned.
Place Around(Vec2 anchor, Vec2 offset, Vec2 size);
/// In the middle of its parent, or wherever a row, column or list puts it.
Place Sized(Vec2 size);
/// The whole parent, less a margin on each side.
Place Filling(Vec2 margin = {});
Place Inset(float left, float bottom, float right, float top);
/// As wide as the parent less `margin` on each side, and `offset` above its top (1), middle (0.5) or bottom (0).
Place Across(float anchorY, float offset, float height, float margin = 0);

void SetPlace(Object& object, const Place& place);

/// Makes the object a canvas over everything.
Object& MakeCanvas(Object& object, int sortOrder = 0);
Object& AddCanvas(Scene& scene, std::string name, int sortOrder = 0);

/// A child with a rectangle and nothing else. Every `Add...` of this style begins with one.
Object& AddRect(Object& parent, std::string name, const Place& place = Filling());

// These place their children.
LayoutGroup& AddRow(Object& parent, std::string name, const Place& place, float spacing = 12,
                    Vec2 align = anchor::kCenter);
LayoutGroup& AddColumn(Object& parent, std::string name, const Place& place, float spacing = 12,
                       Vec2 align = anchor::kCenter);
LayoutGroup& AddGrid(Object& parent, std::string name, const Place& place, int columns, float spacing = 12);

}  // namespace velo::style
