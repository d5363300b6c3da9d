/*
 * Turns a pixel rectangle into anchors, once at creation and only if the object has a rectangle
 * under a canvas.
 */
#include "game/ui/SafeAreaPanel.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace velo {

void SafeAreaPanel::OnCreate() {
    if (GetComponent<RectTransform>() && GetComponentUpwards<Canvas>()) ApplySafeArea(GetSafeArea());
}

Rect SafeAreaPanel::GetSafeArea() const {
    // With both flags on, a screen 1000 pixels wide gives a left edge of 60 and a width of 880.
    const float side = simulateIPhoneX && adjustWidth ? 0.06f : 0;
    const float bottom = simulateIPhoneX && adjustHeight ? 0.05f : 0;
    return {Screen::Size() * Vec2{side, bottom}, Screen::Size() * Vec2{1 - 2 * side, 1 - bottom}};
}

void SafeAreaPanel::ApplySafeArea(const Rect& area) {
    GetComponent<RectTransform>()->SetAnchors(area.Min() / Screen::Size(), area.Max() / Screen::Size());
}

}  // namespace velo
