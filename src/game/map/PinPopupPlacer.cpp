#include "game/map/PinPopupPlacer.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "game/map/WorldMapStatusText.h"
#include "game/map/WorldMapTutorialUI.h"
#include "game/map/WorldMapUI.h"

namespace velo {
namespace {

/// The shift that brings `rect` inside `area`, or as far in as its size allows.
Vec2 Into(const Rect& area, const Rect& rect) {
    return glm::max(area.Min() - rect.Min(), Vec2{}) + glm::min(area.Max() - rect.Max(), Vec2{});
}

/// The rectangle of a canvas object in its canvas's own space.
Rect InCanvas(const RectTransform& rect, const Object& canvas) {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : rect.WorldCorners()) {
        const Vec2 local{canvas.InverseTransformPoint(corner)};
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return {low, high - low};
}

}  // namespace

PopupPlace PlacePinPopup(const Rect& area, const Rect& pin, Vec2 size, float gap) {
    const Vec2 middle = pin.Center() - size / 2.0f;
    const std::array<Vec2, 4> sides{
        Vec2{middle.x, pin.Max().y + gap},
        Vec2{middle.x, pin.Min().y - gap - size.y},
        Vec2{pin.Max().x + gap, middle.y},
        Vec2{pin.Min().x - gap - size.x, middle.y},
    };
    std::optional<PopupPlace> best;
    for (size_t side = 0; side < sides.size(); ++side) {
        Rect rect{sides[side], size};
        // Slid along the pin's side only, so that it never comes over the pin.
        const Vec2 along = side < 2 ? Vec2{1, 0} : Vec2{0, 1};
        rect.position += Into(area, rect) * along;
        PopupPlace place{rect, Into(area, rect)};
        if (place.Fits()) return place;
        if (!best || glm::length(place.move) < glm::length(best->move)) best = place;
    }
    return *best;
}

PopupPlace PinPopupPlacer::Place() {
    RectTransform& own = RectTransform::Of(Owner());
    const Ref<Canvas> canvas = Owner().GetInParent<Canvas>();
    if (!canvas || !pin || !Owner().Parent()) return {};
    Object& space = canvas->Owner();
    const Rect bounds = RectTransform::Of(space).LocalRect();
    Rect area{bounds.Min() + margin, bounds.size - Vec2{2 * margin, 2 * margin + topMargin}};
    // The onboarding's banner across the bottom says what to do with the popup, and the status line says when the
    // challenges change: neither may hide it.
    std::vector<Object*> below;
    if (WorldMapTutorialUI::Exists() && WorldMapTutorialUI::i()->IsVisible())
        below.push_back(&WorldMapTutorialUI::i()->Owner());
    if (WorldMapUI::Exists() && WorldMapUI::i()->statusText && WorldMapUI::i()->statusText->IsShown())
        below.push_back(&WorldMapUI::i()->statusText->Owner());
    for (Object* banner : below) {
        const float top = InCanvas(RectTransform::Of(*banner), space).Max().y + margin;
        if (top > area.Min().y && top < area.Max().y) {
            area.size.y -= top - area.Min().y;
            area.position.y = top;
        }
    }
    const Rect now = InCanvas(own, space);
    PopupPlace place = PlacePinPopup(area, InCanvas(*pin, space), now.size, gap);
    // The shift in the canvas, as the popup's parent measures it.
    const Object& parent = *Owner().Parent();
    const auto local = [&](Vec2 at) { return Vec2{parent.InverseTransformPoint(space.TransformPoint({at, 0}))}; };
    own.SetAnchoredPosition(own.AnchoredPosition() + local(place.rect.Min()) - local(now.Min()));
    return place;
}

}  // namespace velo
