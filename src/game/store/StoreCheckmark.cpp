/*
 * Pops the mark by enlarging it and easing it back to the scale it had at creation.
 */
#include "game/store/StoreCheckmark.h"

#include "engine/ui/RectTransform.h"
#include "game/frame/Vectorx.h"

namespace velo {

void StoreCheckmark::OnCreate() {
    rectTransform_ = GetComponent<velo::RectTransform>();
    startScale_ = Owner().LocalScale();
}

void StoreCheckmark::Animate() {
    sizeTimer_ = 0;
    Owner().SetLocalScale(startScale_ * sizeMultiplier);
    animating_ = true;
}

void StoreCheckmark::OnFrame() {
    if (!animating_) return;
    if (sizeTimer_ < sizeAnimationLength) {
        // Eases from the scale that the previous frame left, not from the enlarged one, so the
        // steps build on each other.
        Owner().SetLocalScale(Vector3x::Berp(Owner().LocalScale(), startScale_, sizeTimer_ / sizeAnimationLength));
        sizeTimer_ += Time::Delta();
        return;
    }
    Owner().SetLocalScale(startScale_);
    animating_ = false;
}

}  // namespace velo
