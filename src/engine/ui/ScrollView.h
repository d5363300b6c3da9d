#pragma once

#include "engine/ui/Control.h"

namespace velo {

/// Shows part of a larger child, which is dragged, glides on, springs back from its ends and follows the wheel. It
/// cuts what is under it to its own rectangle, and runs on unscaled time.
class ScrollView : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    /// A child whose anchor and pivot are on the view's left edge (horizontal) or top edge (vertical).
    Ref<RectTransform> content;

    /// 0 at the left or top, 1 at the far end. From beyond them it springs back.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    /// Brings something under the content as near to the middle as the ends allow.
    void CenterOn(const RectTransform& item);

private:
    friend class PointerRouter;

    void Affect(CanvasState& state) const override { state.clip = state.Covered(Frame().LocalRect()); }
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    bool KeepsDrag() const override { return true; }
    void OnLateFrame() override;
    /// Positive notches go towards the start.
    void Wheel(float notches);

    int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    /// How far the content is scrolled when it is moved by `shift`.
    float Along(Vec2 shift) const { return direction == Direction::Horizontal ? -shift.x : shift.y; }
    float Offset() const { return Along(content->AnchoredPosition()); }
    void SetOffset(float offset);
    float Range() const;

    float grabbedAt_ = 0;  ///< The offset at the press, less the finger's place.
    float lastOffset_ = 0;
    float velocity_ = 0;
};

}  // namespace velo
