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

PopupPlace PlacePinPopup(const Rect& area, const Rect& pin, Vec2 size, float gap, float narrowest) {
    const auto at = [&](size_t side, Vec2 wanted) {
        const Vec2 middle = pin.Center() - wanted / 2.0f;
        const std::array<Vec2, 4> corners{
            Vec2{middle.x, pin.Max().y + gap},
            Vec2{middle.x, pin.Min().y - gap - wanted.y},
            Vec2{pin.Max().x + gap, middle.y},
            Vec2{pin.Min().x - gap - wanted.x, middle.y},
        };
        Rect rect{corners[side], wanted};
        // Slid along the pin's side only, so that it never comes over the pin.
        const Vec2 along = side < 2 ? Vec2{1, 0} : Vec2{0, 1};
        rect.position += Into(area, rect) * along;
        return PopupPlace{rect, Into(area, rect)};
    };
    for (size_t side = 0; side < 4; ++side) {
        if (PopupPlace place = at(side, size); place.Fits()) return place;
    }
    // Beside the pin, as wide as the room there.
    const std::array<float, 2> room{area.Max().x - pin.Max().x - gap, pin.Min().x - gap - area.Min().x};
    for (size_t side = 2; side < 4; ++side) {
        const float width = std::min(size.x, room[side - 2]);
        if (width < size.x * narrowest) continue;
        if (PopupPlace place = at(side, {width, size.y}); place.Fits()) return place;
    }
    const Vec2 within{std::min(size.x, area.size.x), size.y};
    std::optional<PopupPlace> best;
    for (size_t side = 0; side < 4; ++side) {
        const PopupPlace place = at(side, within);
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
    std::vector<std::pair<Object*, Vec2>> below;
    if (WorldMapTutorialUI::Exists() && WorldMapTutorialUI::i()->IsVisible())
        below.emplace_back(&WorldMapTutorialUI::i()->Owner(), WorldMapTutorialUI::i()->RestingPosition());
    if (WorldMapUI::Exists() && WorldMapUI::i()->statusText && WorldMapUI::i()->statusText->IsShown())
        below.emplace_back(&WorldMapUI::i()->statusText->Owner(), WorldMapUI::i()->statusText->RestingPosition());
    for (const auto& [banner, resting] : below) {
        // Where it stands once it has slid in, so that the popup does not move away from it as it comes.
        const RectTransform& rect = RectTransform::Of(*banner);
        const Object& holder = banner->Parent() ? *banner->Parent() : space;
        const auto inSpace = [&](Vec2 at) { return Vec2{space.InverseTransformPoint(holder.TransformPoint({at, 0}))}; };
        const float slide = inSpace(resting).y - inSpace(rect.AnchoredPosition()).y;
        const float top = InCanvas(rect, space).Max().y + slide + margin;
        if (top > area.Min().y && top < area.Max().y) {
            area.size.y -= top - area.Min().y;
            area.position.y = top;
        }
    }
    if (!size_) size_ = own.SizeDelta();
    if (size_->x <= 0 || size_->y <= 0 || own.SizeDelta().x <= 0) return {};
    // As built, in the canvas's units, before it was narrowed to fit, and never narrower than its title needs.
    const float scale = InCanvas(own, space).size.x / own.SizeDelta().x;
    const Vec2 built{std::max(size_->x, WidthForTitle()), size_->y};
    const float least = std::max(narrowest, WidthForTitle() / built.x);
    PopupPlace place = PlacePinPopup(area, InCanvas(*pin, space), built * scale, gap, least);
    const Vec2 wanted{place.rect.size.x / scale, built.y};
    if (wanted != own.SizeDelta()) own.SetSizeDelta(wanted);
    const Rect now = InCanvas(own, space);
    // The shift in the canvas, as the popup's parent measures it.
    const Object& parent = *Owner().Parent();
    const auto local = [&](Vec2 at) { return Vec2{parent.InverseTransformPoint(space.TransformPoint({at, 0}))}; };
    own.SetAnchoredPosition(own.AnchoredPosition() + local(place.rect.Min()) - local(now.Min()));
    return place;
}

float PinPopupPlacer::WidthForTitle() {
    if (!title || title->Text().empty() || !title->Owner().ActiveInHierarchy()) return 0;
    TextStyle oneLine = title->Style();
    oneLine.wrap = false;
    // Laid out in a box of no width, the text sets its own.
    const float needed = LayOutText(title->Text(), oneLine, {}).extent.size.x * std::min(1.0f, oneLine.shrinkTo);
    // The row gives the title all that the popup gains in width.
    const float room = RectTransform::Of(title->Owner()).LocalRect().size.x;
    return RectTransform::Of(Owner()).SizeDelta().x - room + needed;
}

}  // namespace velo
