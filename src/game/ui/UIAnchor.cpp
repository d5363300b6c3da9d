#include "game/ui/UIAnchor.h"

#include "engine/render/Screen.h"
#include "game/ui/UICamera.h"

namespace velo {

void UIAnchor::FollowScreen() {
    if (std::exchange(anchoredFor_, Screen::Size()) == Screen::Size()) return;
    locked ? Anchor() : RelativeAnchor();
}

void UIAnchor::Anchor() {
    const Camera& camera = *UICamera::Tagged();
    const Vec2 seen = 2 * camera.orthographicSize * Vec2{Screen::LayoutAspect(), 1};
    MoveInwards(offset / seen[Axis()]);
}

void UIAnchor::RelativeAnchor() { MoveInwards(offset * 0.01f); }

void UIAnchor::MoveInwards(float share) {
    const bool farSide = anchorSide == AnchorSide::ScreenTop || anchorSide == AnchorSide::ScreenRight;
    // The laid-out part is the whole width, and the middle of the height of a screen that its camera sees taller.
    const float laidOut = Axis() == 0 ? 1 : 1 / UICamera::Tagged()->Widening();
    const Vec3 viewport{Vec2{0.5f + (farSide ? 0.5f - share : share - 0.5f) * laidOut}, 0};
    Vec3 position = Owner().Position();
    position[Axis()] = UICamera::Tagged()->ViewportToWorldPoint(viewport)[Axis()];
    Owner().SetPosition(position);
}

}  // namespace velo
