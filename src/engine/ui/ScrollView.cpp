/*
 * Scrolls the content along one axis by a single offset, 0 at the start and Range() at the far
 * end, which is read back from the content's anchored position and not stored. A press notes where
 * the finger took hold and drags set the offset from that. The late frame measures the speed while
 * held and, after the release, springs back or glides. Setting a position, centring and the wheel
 * zero the speed, so that no old glide carries on over them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutGroup.h"

namespace velo {
namespace {

// Rates are per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 5;
constexpr float kStretch = 0.35f;  ///< How much of a drag past an end is followed.
constexpr float kUnitsPerNotch = 70;

}  // namespace

// Content that fits the view has no range and reads as 0, which also avoids a division by zero.
float ScrollView::ScrollPosition() const { return Range() > 0 ? Offset() / Range() : 0; }

void ScrollView::SetScrollPosition(float position) {
    // Arranged first, so that Range() below is taken from the content's size after the layout.
    if (LayoutGroup* layout = content->Owner().Get<LayoutGroup>()) layout->Arrange();
    velocity_ = 0;
    SetOffset(position * Range());
}

void ScrollView::CenterOn(const RectTransform& item) {
    if (LayoutGroup* layout = content->Owner().Get<LayoutGroup>()) layout->Arrange();
    const Vec2 center = Owner().InverseTransformPoint(item.Owner().TransformPoint({item.LocalRect().Center(), 0}));
    velocity_ = 0;
    // An item whose centre lies 100 units below the view's centre adds 100 to a vertical offset,
    // which moves the content up by as much.
    SetOffset(Clamp(Offset() + Along(Frame().LocalRect().Center() - center), 0, Range()));
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    // The inverse of Along(): a growing horizontal offset moves the content left, a growing
    // vertical one moves it up.
    position[Axis()] = direction == Direction::Horizontal ? -offset : offset;
    content->SetAnchoredPosition(position);
}

float ScrollView::Range() const { return std::max(0.f, (content->Size() - Frame().Size())[Axis()]); }

void ScrollView::OnPress(Vec2 position) {
    velocity_ = 0;
    lastOffset_ = Offset();
    const float inside = Clamp(lastOffset_, 0, Range());
    // Undoes the stretch of OnDrag, so that content caught while it springs back does not jump: 35
    // units past an end count as 100 here, and 35 % of those give 35 again.
    grabbedAt_ = inside + (lastOffset_ - inside) / kStretch - Along(position);
}

void ScrollView::OnDrag(Vec2 position) {
    const float wanted = grabbedAt_ + Along(position);
    SetOffset(Lerp(Clamp(wanted, 0, Range()), wanted, kStretch));
}

void ScrollView::Wheel(float notches) {
    velocity_ = 0;
    SetOffset(Clamp(Offset() - notches * kUnitsPerNotch, 0, Range()));
}

void ScrollView::OnLateFrame() {
    const float delta = Time::UnscaledDelta();
    if (!content || delta <= 0) return;
    const float offset = Offset(), inside = Clamp(offset, 0, Range());
    if (Held()) {
        // At 60 frames a second each frame takes a third of the newest speed, so a finger that
        // rests before it lets go leaves little to glide on.
        velocity_ = Lerp(velocity_, (offset - std::exchange(lastOffset_, offset)) / delta, kVelocitySmoothing * delta);
    } else if (offset != inside) {
        // A glide that runs past an end loses its speed here, and only the spring moves it from
        // then on. The last 0.1 unit is snapped, since the decay alone would go on and on.
        velocity_ = 0;
        const float beyond = (offset - inside) * std::exp(-kSpring * delta);
        SetOffset(std::abs(beyond) < 0.1f ? inside : inside + beyond);
    } else if (std::abs(velocity_) > kRestingSpeed) {
        velocity_ *= std::exp(-kFriction * delta);
        SetOffset(offset + velocity_ * delta);
    }
}

}  // namespace velo
