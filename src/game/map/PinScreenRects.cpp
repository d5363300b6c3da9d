/*
 * Measures map pins and the interface drawn over them as rectangles in fractions of the screen,
 * and tells how these overlap. Corners in the world go through a canvas or a camera to pixels and
 * are divided by the screen's size, so parts of different canvases can be compared directly.
 * MapBarRects finds the bars, MapBarReach widens them, and PinTouchBesideBars cuts the widened
 * bars out of a pin's touch area. No result is kept between calls: each call measures the scene as
 * it stands.
 */
#include "game/map/PinScreenRects.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapStatusText.h"
#include "game/map/WorldMapTutorialUI.h"
#include "game/map/WorldMapUI.h"
#include "game/store/CurrencyUI.h"
#include "game/ui/BackButton.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICamera.h"

namespace velo {
namespace {

/// Around the screen places of points of the world.
Rect Around(const Canvas& canvas, std::initializer_list<Vec3> points) {
    // Starting from the reversed extremes lets the first point set both corners, whatever its
    // sign. The points may come in any order, as those of a turned or mirrored object do.
    Vec2 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
    for (const Vec3& point : points) {
        const Vec2 pixel = canvas.WorldToScreen(point);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // On a screen of 1000 by 500, pixels from (100, 50) to (300, 150) give the position (0.1, 0.1)
    // and the size (0.2, 0.2).
    const Vec2 screen = Screen::Size();
    return {low / screen, (high - low) / screen};
}

// The smallest rectangle around both, with whatever gap lies between them. An empty one still
// counts as a point at its position and can stretch the result.
Rect Union(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.Min(), b.Min()), high = glm::max(a.Max(), b.Max());
    return {low, high - low};
}

/// Whether a part of a pin shows whenever the pin does, so that a pin laid out but not yet shown can be measured.
bool Shown(const Object& object, const Object& pin) {
    // The walk stops before the pin itself, so a pin that is still inactive does not make its
    // parts count as hidden.
    for (const Object* part = &object; part && part != &pin; part = part->Parent()) {
        if (!part->ActiveSelf()) return false;
    }
    return true;
}

/// Where a canvas object that slides in and out stands at rest, at that anchored position.
Rect AtRest(const RectTransform& rect, Vec2 resting) {
    Rect now = ScreenFraction(rect);
    // Canvas units times the scale are pixels. An object 30 units short of its rest, at scale 2 on
    // a screen 1200 pixels high, moves by 30 * 2 / 1200 = 0.05. Only the position shifts; the size
    // stays as it is now.
    now.position += (resting - rect.AnchoredPosition()) * Canvas::Scale() / Screen::Size();
    return now;
}

}  // namespace

// An object with no canvas above it yields an empty rectangle. All four corners are taken, so a
// turned object is bounded by the upright rectangle around it.
Rect ScreenFraction(const RectTransform& rect) {
    const Ref<Canvas> canvas = rect.Owner().GetInParent<Canvas>();
    if (!canvas) return {};
    const auto corners = rect.WorldCorners();
    return Around(*canvas, {corners[0], corners[1], corners[2], corners[3]});
}

// The extent is in the label's own space, so its corners pass through the label's transform before
// the canvas turns them into pixels. Two opposite corners are enough for text that stands upright
// on the screen.
Rect TextScreenFraction(Label& label) {
    const Ref<Canvas> canvas = label.Owner().GetInParent<Canvas>();
    if (!canvas) return {};
    const Rect& extent = label.Layout().extent;
    const Object& owner = label.Owner();
    return Around(*canvas, {owner.TransformPoint({extent.Min(), 0}), owner.TransformPoint({extent.Max(), 0})});
}

std::vector<Rect> PinScreenRects::Drawn() const {
    std::vector<Rect> parts = labels;
    parts.push_back(head);
    return parts;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with one
// ending at 0.5 and the other starting there, 0.5 < 0.5 fails.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

// The position moves back by one margin and the size grows by two: from 0.4 to 0.6 with a margin
// of 0.05 becomes 0.35 to 0.65.
Rect Grown(const Rect& rect, Vec2 margin) { return {rect.position - margin, rect.size + 2.0f * margin}; }

std::vector<Rect> Without(const Rect& rect, const Rect& cut) {
    if (!Overlap(rect, cut)) return {rect};
    const Vec2 low = rect.Min(), high = rect.Max();
    // The cut is first held to the rectangle, so no piece reaches outside it. The unit square cut
    // by (0.25, 0.5) to (0.75, 2) has its cut end at (0.75, 1): the strip above has no height and
    // is dropped, which leaves the one below and one on each side.
    const Vec2 from = glm::max(low, cut.Min()), to = glm::min(high, cut.Max());
    std::vector<Rect> rest;
    const auto add = [&rest](Vec2 min, Vec2 max) {
        if (max.x > min.x && max.y > min.y) rest.push_back({min, max - min});
    };
    // Below and above the cut across the whole width, then beside it.
    add(low, {high.x, from.y});
    add({low.x, to.y}, high);
    add({low.x, from.y}, {from.x, to.y});
    add({to.x, from.y}, {high.x, to.y});
    return rest;
}

PinScreenRects ScreenRectsOf(const WorldMapPinUI& pin) {
    PinScreenRects rects{pin.Owner().Name(), {}, {}};
    const Object& root = pin.Owner();
    // The disc, or what stands in its place: the tick of a won step, or the video box's own head.
    for (const Ref<CanvasImage>& head : {pin.pinIcon, pin.checkmarkDisc, pin.videoBoxHead}) {
        // The first of the three that shows is the head; when none does, the head stays empty.
        if (head && Shown(head->Owner(), root)) {
            rects.head = ScreenFraction(RectTransform::Of(head->Owner()));
            break;
        }
    }
    for (const Ref<WorldMapPinHeaderUI>& header :
         {pin.regularBodyGroup, pin.arcadeBodyGroup, pin.challengeBodyGroup, pin.playerMatchBodyGroup,
          pin.multiRunBodyGroup, pin.eventBodyGroup}) {
        if (header && Shown(header->Owner(), root))
            rects.labels.push_back(ScreenFraction(RectTransform::Of(header->Owner())));
    }
    // A price tag is as wide as its figure, whatever room its row leaves.
    if (pin.rewardGroup && pin.rewardGroup->IsVisible() && pin.rewardGroup->rewardText &&
        Shown(pin.rewardGroup->rewardText->Owner(), root)) {
        // The text is measured as laid out, and the tag then grows to take in the icon if that
        // shows too.
        Rect tag = TextScreenFraction(*pin.rewardGroup->rewardText);
        if (pin.rewardGroup->rewardIcon && Shown(pin.rewardGroup->rewardIcon->Owner(), root))
            tag = Union(tag, ScreenFraction(RectTransform::Of(pin.rewardGroup->rewardIcon->Owner())));
        rects.labels.push_back(tag);
    }
    // A missing group stands in the list as a null label, which the check below skips. It is the
    // label's parent that is measured, so a label without one adds nothing.
    for (const Ref<Label>& clock : {pin.timerPinGroup ? pin.timerPinGroup->timerText : Ref<Label>(),
                                    pin.rewardedVideoPinGroup ? pin.rewardedVideoPinGroup->timerText : Ref<Label>()}) {
        if (clock && Shown(clock->Owner(), root) && clock->Owner().Parent())
            rects.labels.push_back(ScreenFraction(RectTransform::Of(*clock->Owner().Parent())));
    }
    if (pin.videoBoxBadge && Shown(pin.videoBoxBadge->Owner(), root) && pin.videoBoxBadge->Owner().Parent())
        rects.labels.push_back(ScreenFraction(RectTransform::Of(*pin.videoBoxBadge->Owner().Parent())));
    // A button that is missing, not interactable or hidden leaves the touch area empty, which
    // CutByTheEdge reads as no touch area at all.
    if (pin.pinButton && pin.pinButton->interactable && Shown(pin.pinButton->Owner(), root))
        rects.touch = ScreenFraction(RectTransform::Of(pin.pinButton->Owner()));
    return rects;
}

bool SeenOnTheScreen(const PinScreenRects& pin) {
    const Rect screen{{0, 0}, {1, 1}};
    return std::ranges::any_of(pin.Drawn(), [&](const Rect& part) { return Overlap(part, screen); });
}

// A pin with one part from -0.1 to 0.1 across is cut: that part overlaps the screen but is not
// whole. With all its parts left of 0, none overlaps, so the pin counts as off the screen and not
// as cut.
bool CutByTheEdge(const PinScreenRects& pin) {
    const Rect screen{{0, 0}, {1, 1}};
    std::vector<Rect> parts = pin.Drawn();
    if (pin.touch.size.x > 0) parts.push_back(pin.touch);
    // The bounds are inclusive, so a part that lies flush with an edge is still whole.
    const auto whole = [](const Rect& part) {
        return glm::all(glm::greaterThanEqual(part.Min(), Vec2{0})) &&
               glm::all(glm::lessThanEqual(part.Max(), Vec2{1}));
    };
    return std::ranges::any_of(parts, [&](const Rect& part) { return Overlap(part, screen); }) &&
           !std::ranges::all_of(parts, whole);
}

std::vector<Rect> MapBarRects() {
    std::vector<Rect> bars;
    // The one of the menus: other screens have back buttons of that name too.
    const Ref<UIButton> back =
        BackButton::Exists() ? BackButton::i()->Owner().GetInChildren<UIButton>(Search::IncludeInactive) : nullptr;
    const Collider* collider = back ? back->GetComponent<Collider>() : nullptr;
    // It takes its camera on its first frame, which may be the one in which the map opens.
    const Camera* camera = back && back->RaycastCamera() ? back->RaycastCamera().Get() : UICamera::Tagged().Get();
    if (collider && camera && back->Owner().ActiveInHierarchy()) {
        // Which corners of the box are outermost on the screen depends on the camera's angle, so
        // all eight are projected. The bits of the counter pick the sides: corner 5 takes the
        // largest x, the smallest y and the largest z.
        const Bounds box = collider->WorldBounds();
        Vec2 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? box.Max().x : box.Min().x, corner & 2 ? box.Max().y : box.Min().y,
                          corner & 4 ? box.Max().z : box.Min().z};
            const Vec2 pixel{camera->WorldToScreenPoint(at)};
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        bars.push_back({low / Screen::Size(), (high - low) / Screen::Size()});
    }
    if (CurrencyUI::Exists()) {
        CurrencyUI& currency = *CurrencyUI::i();
        // The bar puts its slots in a row at the end of the frame in which they change: where they will stand.
        if (const Ref<LayoutGroup> row = currency.Owner().Get<LayoutGroup>()) row->Arrange();
        for (const Ref<Object>& slot :
             {currency.gasCapTrans, currency.keysGroup, currency.enginePartsGroup, currency.boostsGroup}) {
            if (slot && slot->ActiveInHierarchy()) bars.push_back(ScreenFraction(RectTransform::Of(*slot)));
        }
    }
    return bars;
}

std::vector<Rect> MapBarReach() {
    // The same gap in pixels is a different fraction along each axis: 5 pixels on 1000 by 500 are
    // 0.005 and 0.01. The lower bound of 1 keeps the division defined when the screen has no size.
    const Vec2 gap = Vec2{kBarTapGap} / glm::max(Screen::Size(), Vec2{1});
    std::vector<Rect> reach;
    for (const Rect& bar : MapBarRects()) reach.push_back(Grown(bar, gap));
    return reach;
}

// Each bar is cut out of every piece that the bars before it have left, so the pieces never
// overlap one another. The list is empty when the bars cover the whole area.
std::vector<Rect> PinTouchBesideBars(const Rect& touch) {
    std::vector<Rect> left{touch};
    for (const Rect& bar : MapBarReach()) {
        std::vector<Rect> rest;
        for (const Rect& part : left) {
            const std::vector<Rect> cut = Without(part, bar);
            rest.insert(rest.end(), cut.begin(), cut.end());
        }
        left = std::move(rest);
    }
    return left;
}

std::vector<Rect> MapBannerRects() {
    std::vector<Rect> banners;
    if (WorldMapUI::Exists() && WorldMapUI::i()->statusText) {
        WorldMapStatusText& line = *WorldMapUI::i()->statusText;
        // Measured at its resting position, so the result is the same at any moment of its slide.
        banners.push_back(AtRest(RectTransform::Of(line.Owner()), line.RestingPosition()));
    }
    if (WorldMapTutorialUI::Exists() && WorldMapTutorialUI::i()->IsVisible()) {
        WorldMapTutorialUI& banner = *WorldMapTutorialUI::i();
        banners.push_back(AtRest(RectTransform::Of(banner.Owner()), banner.RestingPosition()));
    }
    return banners;
}

// Unlike MapBannerRects, this leaves out a status line that is not shown and takes both banners in
// the middle of a slide as they stand.
std::vector<Rect> MapCoverRects() {
    std::vector<Rect> covers = MapBarRects();
    if (WorldMapUI::Exists() && WorldMapUI::i()->statusText && WorldMapUI::i()->statusText->IsShown())
        covers.push_back(ScreenFraction(RectTransform::Of(WorldMapUI::i()->statusText->Owner())));
    if (WorldMapTutorialUI::Exists() && WorldMapTutorialUI::i()->IsVisible())
        covers.push_back(ScreenFraction(RectTransform::Of(WorldMapTutorialUI::i()->Owner())));
    return covers;
}

float ShownBeside(const Rect& part, std::span<const Rect> covers, float reach) {
    float shown = 1;
    const Vec2 screen = Screen::Size();
    for (const Rect& cover : covers) {
        // How far apart they are, or, where they overlap, how far under it the part has gone.
        const Vec2 apart = glm::max(cover.Min() - part.Max(), part.Min() - cover.Max()) * screen;
        // Apart on both axes, the distance runs from corner to corner: 3 and 4 pixels make 5.
        // Overlapping, both numbers are zero or less and the larger is the shortest way out: -2
        // and -10 make -2.
        const float gap = glm::any(glm::greaterThan(apart, Vec2{})) ? glm::length(glm::max(apart, Vec2{}))
                                                                    : std::max(apart.x, apart.y);
        // With a reach of 10, a gap of 10 gives 1, a gap of 0 gives 0.5, and 5 pixels under gives
        // 0.25. The smallest value over all covers counts, and a reach below 1 is taken as 1 so
        // that it never divides by zero.
        shown = std::min(shown, Clamp01(0.5f + gap / (2 * std::max(reach, 1.0f))));
    }
    return shown;
}

std::vector<Rect> MapInterfaceRects() {
    std::vector<Rect> rects = MapBarRects();
    const std::vector<Rect> banners = MapBannerRects();
    rects.insert(rects.end(), banners.begin(), banners.end());
    return rects;
}

}  // namespace velo
