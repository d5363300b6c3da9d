#include "game/map/PinScreenRects.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapPinUI.h"
#include "game/store/CurrencyUI.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/UIButton.h"

namespace velo {
namespace {

/// Around the screen places of points of the world.
Rect Around(const Canvas& canvas, std::initializer_list<Vec3> points) {
    Vec2 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
    for (const Vec3& point : points) {
        const Vec2 pixel = canvas.WorldToScreen(point);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    const Vec2 screen = Screen::Size();
    return {low / screen, (high - low) / screen};
}

Rect Union(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.Min(), b.Min()), high = glm::max(a.Max(), b.Max());
    return {low, high - low};
}

bool Shown(const Object& object) { return object.ActiveInHierarchy(); }

}  // namespace

Rect ScreenFraction(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.Owner().GetInParent<Canvas>();
    if (!canvas) return {};
    const auto corners = rect.WorldCorners();
    return Around(*canvas, {corners[0], corners[1], corners[2], corners[3]});
}

Rect TextScreenFraction(Label& label) {
    const Ref<Canvas> canvas = label.Owner().GetInParent<Canvas>();
    if (!canvas) return {};
    const Rect& extent = label.Layout().extent;
    const Object& owner = label.Owner();
    return Around(*canvas, {owner.TransformPoint({extent.Min(), 0}), owner.TransformPoint({extent.Max(), 0})});
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

PinScreenRects ScreenRectsOf(const WorldMapPinUI& pin) {
    PinScreenRects rects{pin.Owner().Name(), {}, {}};
    // The disc, or what stands in its place: the tick of a won step, or the video box's own head.
    for (const Ref<CanvasImage>& head : {pin.pinIcon, pin.checkmarkDisc, pin.videoBoxHead}) {
        if (head && Shown(head->Owner())) {
            rects.head = ScreenFraction(RectTransform::Of(head->Owner()));
            break;
        }
    }
    for (const Ref<WorldMapPinHeaderUI>& header :
         {pin.regularBodyGroup, pin.arcadeBodyGroup, pin.challengeBodyGroup, pin.playerMatchBodyGroup,
          pin.multiRunBodyGroup, pin.eventBodyGroup}) {
        if (header && Shown(header->Owner()))
            rects.labels.push_back(ScreenFraction(RectTransform::Of(header->Owner())));
    }
    // A price tag is as wide as its figure, whatever room its row leaves.
    if (pin.rewardGroup && pin.rewardGroup->IsVisible() && pin.rewardGroup->rewardText &&
        Shown(pin.rewardGroup->rewardText->Owner())) {
        Rect tag = TextScreenFraction(*pin.rewardGroup->rewardText);
        if (pin.rewardGroup->rewardIcon && Shown(pin.rewardGroup->rewardIcon->Owner()))
            tag = Union(tag, ScreenFraction(RectTransform::Of(pin.rewardGroup->rewardIcon->Owner())));
        rects.labels.push_back(tag);
    }
    for (const Ref<Label>& clock : {pin.timerPinGroup ? pin.timerPinGroup->timerText : Ref<Label>(),
                                    pin.rewardedVideoPinGroup ? pin.rewardedVideoPinGroup->timerText : Ref<Label>()}) {
        if (clock && Shown(clock->Owner()) && clock->Owner().Parent())
            rects.labels.push_back(ScreenFraction(RectTransform::Of(*clock->Owner().Parent())));
    }
    if (pin.videoBoxBadge && Shown(pin.videoBoxBadge->Owner()) && pin.videoBoxBadge->Owner().Parent())
        rects.labels.push_back(ScreenFraction(RectTransform::Of(*pin.videoBoxBadge->Owner().Parent())));
    return rects;
}

std::vector<Rect> MapBarRects() {
    std::vector<Rect> bars;
    const Ref<UIButton> back = UIButton::Find("Back Button");
    const Collider* collider = back ? back->GetComponent<Collider>() : nullptr;
    if (collider && back->RaycastCamera() && back->Owner().ActiveInHierarchy()) {
        const Bounds box = collider->WorldBounds();
        Vec2 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? box.Max().x : box.Min().x, corner & 2 ? box.Max().y : box.Min().y,
                          corner & 4 ? box.Max().z : box.Min().z};
            const Vec2 pixel{back->RaycastCamera()->WorldToScreenPoint(at)};
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        bars.push_back({low / Screen::Size(), (high - low) / Screen::Size()});
    }
    if (CurrencyUI::Exists()) {
        const CurrencyUI& currency = *CurrencyUI::i();
        for (const Ref<Object>& slot :
             {currency.gasCapTrans, currency.keysGroup, currency.enginePartsGroup, currency.boostsGroup}) {
            if (slot && slot->ActiveInHierarchy()) bars.push_back(ScreenFraction(RectTransform::Of(*slot)));
        }
    }
    return bars;
}

}  // namespace velo
