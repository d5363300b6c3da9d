#pragma once

#include <array>

#include "engine/math/Anchor.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace velo {

/// The rectangle of an object on a canvas, in canvas units with +y up.
///
/// Its two anchors are fractions of the parent's rectangle. Its size is the span between them plus the size delta. Its
/// pivot, a fraction of its own size, is the object's origin, and stands at the anchored position from the matching
/// point between the anchors. The object's pose and this always agree: move it through either, and scale and turn it
/// through the object. A change reaches the descendants at once.
class RectTransform : public Component {
public:
    /// The object's own, added if it has none.
    static RectTransform& Of(Object& object);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return rect_.size; }
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 size);
    /// Places the bottom-left and top-right corners relative to their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent, less a margin on each side.
    void Fill(Vec2 margin = {});

    /// In the object's own space.
    const Rect& LocalRect() const { return rect_; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    /// Before the scripts that read their rectangle when they are created.
    int Order() const override { return -900; }
    void OnCreate() override { Place(AnchoredPosition()); }
    void OnParentChanged(bool keptWorldPose) override;

    Rect ParentRect() const;
    Vec2 Reference(const Rect& parent) const;
    void Place(Vec2 anchoredPosition);

    Vec2 anchorMin_ = anchor::kCenter, anchorMax_ = anchor::kCenter, pivot_ = anchor::kCenter;
    Vec2 sizeDelta_{100, 100};
    Rect rect_{{-50, -50}, {100, 100}};
    Vec2 anchored_;
    Vec2 placedAt_;  ///< The local position that `anchored_` came to; the object may have been moved since.
};

}  // namespace velo
