#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Script.h"

namespace velo {

/// A panel of the HUD. It shows and hides by its children, and so goes on listening while it is hidden.
class HudPanel : public Script {
public:
    bool Visible() const { return visible_; }

    void Hide(bool /*immediately*/) {
        Owner().SetChildrenActive(false);
        visible_ = false;
    }

protected:
    void OnCreate() override {
        startPos_ = GetComponent<RectTransform>()->AnchoredPosition();
        Hide(false);
    }

    /// `slideFrom` is -1 for the left, 1 for the right and 0 to appear in place.
    void Reveal(float slideFrom) {
        Owner().SetChildrenActive(true);
        visible_ = true;
        if (slideFrom == 0) return;
        const auto place = [frame = GetComponent<RectTransform>()](Vec2 at) { frame->SetAnchoredPosition(at); };
        const Vec2 from = startPos_ + Vec2{0.3f * Canvas::Size().x * slideFrom, 0};
        place(from);
        Tween::Value(Owner(), from, startPos_, 1, place, {.ease = Ease::OutQuad});
    }

private:
    Vec2 startPos_;
    bool visible_ = false;
};

}  // namespace velo
