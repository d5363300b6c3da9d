#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Script.h"

namespace velo {

/// Slides its rectangle back inside its canvas, less a margin, from where it was placed; as a popup over something
/// near the screen's edge.
class KeepInsideCanvas : public Script {
public:
    float margin = 8;

private:
    void OnCreate() override { home_ = RectTransform::Of(Owner()).AnchoredPosition(); }

    void OnLateFrame() override {
        RectTransform& own = RectTransform::Of(Owner());
        const Ref<Canvas> canvas = Owner().GetInParent<Canvas>();
        if (!canvas) return;
        Object& space = canvas->Owner();
        const Vec2 moved = own.AnchoredPosition() - home_;
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (const Vec3& corner : own.WorldCorners()) {
            const Vec2 local = Vec2{space.InverseTransformPoint(corner)} - moved;
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
        const Rect bounds = RectTransform::Of(space).LocalRect();
        const Vec2 inside = bounds.Min() + margin, outside = bounds.Max() - margin;
        const Vec2 shift = glm::max(inside - low, Vec2{}) + glm::min(outside - high, Vec2{});
        own.SetAnchoredPosition(home_ + shift);
    }

    Vec2 home_;
};

}  // namespace velo
