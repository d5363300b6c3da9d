/*
 * Keeps an object's rectangle and its local position in step. The setters store their value and
 * end in Place, which moves the object, recomputes the rectangle and passes a change of it on to
 * the children. Moves made directly on the object are picked up by AnchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Object.h"

namespace velo {

RectTransform& RectTransform::Of(Object& object) { return object.GetOrAdd<RectTransform>(); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Place(AnchoredPosition());
}

// Whatever the object moved since the last Place is added to the stored offset, so the next Place
// keeps that move instead of undoing it.
Vec2 RectTransform::AnchoredPosition() const { return anchored_ + (Vec2(Owner().LocalPosition()) - placedAt_); }

void RectTransform::SetAnchoredPosition(Vec2 position) { Place(position); }

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    Place(AnchoredPosition());
}

// In a parent 200 wide with anchors 0 and 1, a width of 150 needs a delta of -50.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().size * (anchorMax_ - anchorMin_)); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    // Offsets 10 and -10 give a delta of -20, and with pivot 0.5 an anchored position of 10 - 10 =
    // 0.
    Place(min + sizeDelta_ * pivot_);
}

void RectTransform::Fill(Vec2 margin) {
    anchorMin_ = anchor::kBottomLeft;
    anchorMax_ = anchor::kTopRight;
    SetOffsets(margin, -margin);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](Vec2 fraction) { return Owner().TransformPoint({rect_.PointAt(fraction), 0}); };
    return {corner(anchor::kBottomLeft), corner(anchor::kTopLeft), corner(anchor::kTopRight),
            corner(anchor::kBottomRight)};
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    // With the world pose kept, the offset is derived from the present local position, so Place
    // moves nothing.
    Place(keptWorldPose ? Vec2(Owner().LocalPosition()) - Reference(ParentRect()) : AnchoredPosition());
}

Rect RectTransform::ParentRect() const {
    const Object* parent = Owner().Parent();
    const RectTransform* above = parent ? parent->Get<RectTransform>().Get() : nullptr;
    return above ? above->rect_ : Rect{};
}

Vec2 RectTransform::Reference(const Rect& parent) const {
    return parent.position + parent.size * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::Place(Vec2 anchoredPosition) {
    const Rect parent = ParentRect();
    anchored_ = anchoredPosition;
    placedAt_ = Reference(parent) + anchoredPosition;
    const Vec3 position = Owner().LocalPosition();
    if (Vec2(position) != placedAt_) Owner().SetLocalPosition({placedAt_, position.z});

    const Vec2 size = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-size * pivot_, size};
    // Children are placed relative to this rectangle in local space, so a mere move needs no visit
    // to them.
    if (std::exchange(rect_, rect) == rect) return;
    Owner().NoteChange();
    for (const Object* child : Owner().Children()) {
        if (RectTransform* below = child->Get<RectTransform>()) below->Place(below->AnchoredPosition());
    }
}

}  // namespace velo
