/*
 * Animates the small things on the map and measures its names. The glow and the bobbing are worked
 * out anew from the time since the scene loaded, on top of values taken in OnCreate, so no error
 * builds up over frames. MapName is driven from outside through Show and ScreenRect.
 */
#include "game/map/MapDecorations.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasImage.h"

namespace velo {

void MapPinGlow::OnCreate() {
    startScale_ = Owner().LocalScale();
    color_ = image->color;
}

void MapPinGlow::OnFrame() {
    // Runs from 0 up to 1 and starts over: with a duration of 2, second 5 gives 0.5.
    const float t = std::fmod(Time::SinceSceneLoad(), duration) / duration;
    Owner().SetLocalScale(startScale_ * scaleCurve.Evaluate(t));
    image->color = Lerp(color_, color_.WithAlpha(0), t);
}

void Bobber::OnCreate() { startYPos_ = Owner().Position().y; }

void Bobber::OnLateFrame() {
    const LayerMask layer = MaskOf(Owner().Layer());
    if (std::ranges::none_of(Camera::All(), [layer](const Camera* camera) { return camera->cullingMask & layer; }))
        return;
    Vec3 position = Owner().Position();
    // Only the height is replaced, so x and z may be moved by something else.
    position.y = startYPos_ + std::sin(Time::SinceSceneLoad() * speed) * height;
    Owner().SetPosition(position);
}

void MapName::Show(float share) {
    if (!text) return;
    const Color color = text->TextColor();
    // Must be taken before the first change, or later shares would multiply. Built at 0.8, a share
    // of 0.5 always gives 0.4.
    if (!opacity_) opacity_ = color.a;
    if (color.a != *opacity_ * share) text->SetTextColor(color.WithAlpha(*opacity_ * share));
}

Rect MapName::ScreenRect(const Camera& camera) const {
    if (!text) return {};
    const Rect extent = text->Extent();
    // Starts inside out, so that the first corner sets both ends.
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec2& corner : anchor::kCorners) {
        const Vec2 pixel{camera.WorldToScreenPoint(text->Owner().TransformPoint({extent.PointAt(corner), 0}))};
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low / Screen::Size(), (high - low) / Screen::Size()};
}

}  // namespace velo
