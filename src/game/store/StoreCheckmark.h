#pragma once

#include "game/frame/Script.h"

namespace velo {

class RectTransform;

/// Marks the strip's slot of the item in use, and pops when it moves there.
class StoreCheckmark : public Script {
public:
    float sizeAnimationLength = 0.4f;  ///< Seconds.
    float sizeMultiplier = 1.3f;

    Ref<velo::RectTransform> RectTransform() const { return rectTransform_; }
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    /// Starts again from the largest size.
    void Animate();
    bool Animating() const { return animating_; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<velo::RectTransform> rectTransform_;
    Vec3 startScale_{1};
    float sizeTimer_ = 0;
    bool animating_ = false;
};

}  // namespace velo
