#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class RectTransform;
class WorldMapPinUI;

/// Points at a pin of the map for the onboarding, and follows it as its popup opens and closes.
class MapTutorialArrow : public SingletonScript<MapTutorialArrow> {
public:
    Ref<RectTransform> rect;
    Vec2 offset1{-55, 320}, offset2{-40, 180}, offset3{-40, 210};

    void ShowDelayed(int pinNum);
    /// Shows nothing for a pin that the map does not hold.
    void Show(int pinNum);
    void Hide();
    bool Visible() const { return visible_; }

private:
    void OnCreate() override { Hide(); }
    void OnEnable() override;
    void OnLateFrame() override;

    void SetTarget(WorldMapPinUI& pin, Vec2 offset);
    /// How far above its point the target's highest part reaches, in canvas units: a rival's stars stand over its
    /// caption.
    float TargetTop() const;
    Routine ShowDelayedHelper(int pinNum);

    Ref<RectTransform> targetRect_;
    Ref<WorldMapPinUI> target_;
    Vec2 targetOffset_;
    bool visible_ = false;
};

}  // namespace velo
