/*
 * Lines children up inside their parent's rectangle. A group puts itself on the canvas system's
 * list while enabled. Arrange gathers the active children and compares them with the last
 * placement; only on a difference does PlaceItems measure the lines, fit the rectangle and move
 * the children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasSystem.h"

namespace velo {

void LayoutGroup::OnEnable() { CanvasSystem::Current().layouts_.push_back(this); }

void LayoutGroup::OnDisable() { std::erase(CanvasSystem::Current().layouts_, this); }

void LayoutGroup::Arrange() {
    items_.clear();
    for (const Object* child : Owner().Children()) {
        RectTransform* frame = child->ActiveSelf() && !child->Destroying() ? child->Get<RectTransform>() : nullptr;
        if (!frame) continue;
        // Inner groups go first, since fitting may change the size that is read just below.
        if (LayoutGroup* inner = child->Get<LayoutGroup>(); inner && inner->Enabled()) inner->Arrange();
        items_.push_back({frame, frame->Size()});
    }
    // Positions are not compared, so a child that a script moved stays there until a size, the set
    // of children or the rectangle changes.
    if (items_ == placed_ && Frame().LocalRect() == placedIn_) return;
    PlaceItems();
    placed_ = items_;
    // Read again after placing, because fitting may have resized the rectangle; the older value
    // would force another placement next time.
    placedIn_ = Frame().LocalRect();
}

std::span<const LayoutGroup::Item> LayoutGroup::Line(size_t first) const {
    const size_t rest = items_.size() - first;
    return std::span(items_).subspan(first, columns > 0 ? std::min<size_t>(columns, rest) : rest);
}

Vec2 LayoutGroup::SizeOf(std::span<const Item> line) const {
    // Starting one gap below zero cancels the gap before the first item: widths 10 and 20 with
    // spacing 5 give -5, 10, 35.
    Vec2 size{-spacing.x, 0};
    for (const Item& item : line) size = {size.x + spacing.x + item.size.x, std::max(size.y, item.size.y)};
    return size;
}

void LayoutGroup::PlaceItems() {
    Vec2 whole;
    for (size_t first = 0; first < items_.size(); first += Line(first).size()) {
        const Vec2 line = SizeOf(Line(first));
        whole = {std::max(whole.x, line.x), whole.y + (first > 0 ? spacing.y : 0) + line.y};
    }
    if (fitWidth || fitHeight) {
        const Vec2 fitted = whole + 2.f * padding, size = Frame().Size();
        Frame().SetSize({fitWidth ? fitted.x : size.x, fitHeight ? fitted.y : size.y});
    }

    const Rect area{Frame().LocalRect().position + padding, Frame().Size() - 2.f * padding};
    // With +y up, lines are placed downwards from here: area height 100, whole 40 and align 0.5
    // put the top 70 above the area's bottom.
    float top = area.position.y + (area.size.y - whole.y) * align.y + whole.y;
    for (size_t first = 0; first < items_.size(); first += Line(first).size()) {
        const Vec2 line = SizeOf(Line(first));
        // The lines of a grid begin together, so that a short last one keeps to the columns.
        float left = area.position.x + (area.size.x - (columns > kColumn ? whole.x : line.x)) * align.x;
        for (const Item& item : Line(first)) {
            const Vec2 corner{left, top - line.y + (line.y - item.size.y) * align.y};
            Object& object = item.frame->Owner();
            // The origin lies at the pivot, not the corner, hence the subtraction.
            object.SetLocalPosition({corner - item.frame->LocalRect().position, object.LocalPosition().z});
            left += item.size.x + spacing.x;
        }
        top -= line.y + spacing.y;
    }
}

}  // namespace velo
