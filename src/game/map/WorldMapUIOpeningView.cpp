// The view that the map opens on: the pan that brings the path being played and the free ride into view, clear of the
// bars and the banners.
#include "engine/math/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/map/MapView.h"
#include "game/map/MapViewport.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"
#include "game/presentation/GameCamera.h"

namespace velo {
namespace {

/// Canvas units that the view keeps between a pin and the edges or the interface: more than a head bobs.
constexpr float kFramingMargin = 10;
constexpr int kMostFramingSteps = 160;

}  // namespace

std::vector<const WorldMapPinUI*> WorldMapUI::FocusPins(bool withFreeRide, bool stepOnly) const {
    const auto playable = [](const MapPin& item) {
        return item->OnPath() && !item->IsFinished() &&
               (item->type == WorldMapPinItemType::Challenge || item->type == WorldMapPinItemType::MultiRunChallenge);
    };
    std::string path;
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (playable(pin->WorldMapPinItem()) && pin->MapPoint()) {
            path = pin->WorldMapPinItem()->challengePathName;
            break;
        }
    }
    // The step being played is the first of the path's steps that is neither won nor lost.
    const WorldMapPinUI* step = nullptr;
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        const MapPin& item = pin->WorldMapPinItem();
        if (!pin->MapPoint() || item->challengePathName != path || !playable(item)) continue;
        if (!step || item->challengePathPinNum < step->WorldMapPinItem()->challengePathPinNum) step = pin.Get();
    }
    std::vector<const WorldMapPinUI*> pins;
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (!pin->MapPoint()) continue;
        const MapPin& item = pin->WorldMapPinItem();
        const bool freeRide = item->type == WorldMapPinItemType::FreeRide;
        const bool onPath = !path.empty() && item->challengePathName == path && (!stepOnly || pin.Get() == step);
        if (onPath || (withFreeRide && freeRide)) pins.push_back(pin.Get());
    }
    return pins;
}

std::vector<Vec3> WorldMapUI::FocusPoints(bool withFreeRide, bool stepOnly) const {
    std::vector<Vec3> points;
    for (const WorldMapPinUI* pin : FocusPins(withFreeRide, stepOnly)) points.push_back(pin->MapPoint()->Position());
    return points;
}

FramedPin WorldMapUI::FramedOf(const WorldMapPinUI& pin, FramedPin::Role role) {
    const PinScreenRects rects = ScreenRectsOf(pin);
    FramedPin framed{rects.Drawn(), {}, role};
    if (rects.touch.size.x > 0) framed.reach.push_back(rects.touch);
    return framed;
}

void WorldMapUI::Shift(FramedPin& pin, Vec2 shift) {
    for (auto* rects : {&pin.parts, &pin.reach}) {
        for (Rect& part : *rects) part.position += shift;
    }
}

std::vector<FramedPin> WorldMapUI::Framing(const std::vector<const WorldMapPinUI*>& focus) const {
    std::vector<FramedPin> pins;
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        const MapPin& item = pin->WorldMapPinItem();
        // A finished pin leaves the map as the pass plays it.
        if (!pin->MapPoint() || item->IsFinished()) continue;
        const bool goal = !item->OnPath() && item->type != WorldMapPinItemType::FreeRide;
        pins.push_back(FramedOf(*pin, std::ranges::count(focus, pin.Get()) > 0 ? FramedPin::Role::Focus
                                      : goal                                   ? FramedPin::Role::Movable
                                                                               : FramedPin::Role::Fixed));
    }
    return pins;
}

MapCovers WorldMapUI::Covers() { return {MapInterfaceRects(), MapBarReach()}; }

Vec2 WorldMapUI::FramingMargin() { return Vec2{kFramingMargin * Canvas::Scale()} / Screen::Size(); }

std::optional<WorldMapUI::View> WorldMapUI::BestView(const std::vector<const WorldMapPinUI*>& focus) const {
    if (focus.empty()) return std::nullopt;
    return BestView(Framing(focus), focus.front()->MapPoint()->Position(), kFramingStep);
}

std::optional<WorldMapUI::Pan> WorldMapUI::PanAround(Vec3 at) {
    const Camera* camera = Camera::Main();
    if (!camera || !MapView::Exists()) return std::nullopt;
    // The camera moves along the ground: the screen shift of a move of one unit across and along the map.
    const Vec2 base = ViewportOf(*camera, at);
    const glm::mat2 toScreen{ViewportOf(*camera, at - Vec3{1, 0, 0}) - base,
                             ViewportOf(*camera, at - Vec3{0, 0, 1}) - base};
    if (std::abs(glm::determinant(toScreen)) < 1e-9f) return std::nullopt;
    const Vec3 now = GameCamera::i()->CameraTransform().Position();
    const MapView& view = *MapView::i();
    const Vec3 far{1e5f, 0, 1e5f};
    const Vec3 nearest = view.ClampPos(now - far) - now, farthest = view.ClampPos(now + far) - now;
    return Pan{toScreen,
               glm::inverse(toScreen),
               {std::min(nearest.x, farthest.x), std::min(nearest.z, farthest.z)},
               {std::max(nearest.x, farthest.x), std::max(nearest.z, farthest.z)}};
}

Vec2 WorldMapUI::WantedMiddle() {
    // The middle of the room that the bars and the banners leave.
    float low = 0, high = 1;
    for (const Rect& bar : MapBarRects()) high = std::min(high, bar.Min().y);
    for (const Rect& banner : MapBannerRects()) low = std::max(low, banner.Max().y);
    return {0.5f, (low + high) / 2};
}

std::optional<WorldMapUI::View> WorldMapUI::BestView(const std::vector<FramedPin>& pins, Vec3 at, float step) const {
    const Camera* camera = Camera::Main();
    if (!camera || !MapView::Exists()) return std::nullopt;
    const MapCovers covers = Covers();
    const Vec2 margin = FramingMargin(), screen = Screen::Size();
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const FramedPin& pin : pins) {
        if (pin.role != FramedPin::Role::Focus) continue;
        for (const auto* rects : {&pin.parts, &pin.reach}) {
            for (const Rect& part : *rects) {
                low = glm::min(low, part.Min());
                high = glm::max(high, part.Max());
            }
        }
    }
    if (low.x > high.x) return std::nullopt;
    const std::optional<Pan> pan = PanAround(at);
    if (!pan) return std::nullopt;
    const Vec2 wanted = WantedMiddle() - (low + high) / 2.0f;
    // Every shift that keeps the focus on the screen; where it cannot be, the one that centres it.
    Vec2 from = margin - low, to = Vec2{1} - margin - high;
    for (int axis = 0; axis < 2; ++axis) {
        if (from[axis] > to[axis]) from[axis] = to[axis] = wanted[axis];
    }
    const glm::ivec2 steps =
        glm::clamp(glm::ivec2(glm::ceil((to - from) * screen / step)), glm::ivec2{0}, glm::ivec2{kMostFramingSteps});
    std::optional<View> best;
    const auto consider = [&](Vec2 shift) {
        const Vec2 move = pan->Move(shift);
        const Vec2 shown = pan->toScreen * move;
        ViewFaults faults = FaultsOf(pins, covers, shown, margin);
        faults.distance = glm::length((shown - wanted) * screen);
        if (!best || faults < best->faults) best = View{faults, Vec3{move.x, 0, move.y}};
    };
    consider(glm::clamp(wanted, from, to));
    for (int x = 0; x <= steps.x; ++x) {
        for (int y = 0; y <= steps.y; ++y) {
            const Vec2 t{steps.x > 0 ? static_cast<float>(x) / static_cast<float>(steps.x) : 0.5f,
                         steps.y > 0 ? static_cast<float>(y) / static_cast<float>(steps.y) : 0.5f};
            consider(glm::mix(from, to, t));
        }
    }
    return best;
}

void WorldMapUI::FrameOpeningView() {
    PlacePins();
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (pin != activeMapPin_ && !pin->WorldMapPinItem()->IsFinished()) pin->PrepareRestingLook();
    }
    KeepFreeRideBesidePath();
    // The path with the free ride; else the path alone, since its steps are what the player comes to play; else the
    // step being played with the free ride; else that step. What the view does not hold stays whole off the screen
    // rather than cut by its edge.
    std::optional<View> chosen;
    for (const auto& [withFreeRide, stepOnly] : {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
        const std::optional<View> view = BestView(FocusPins(withFreeRide, stepOnly));
        if (view && (!chosen || view->faults.focus < chosen->faults.focus)) chosen = view;
        if (chosen && chosen->faults.focus == 0) break;
    }
    if (!chosen) {
        // No path and no free ride: all the pins there are.
        std::vector<const WorldMapPinUI*> all;
        for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
            if (pin->MapPoint()) all.push_back(pin.Get());
        }
        chosen = BestView(all);
    }
    if (chosen) WorldMap::i()->mapView->MoveBy(chosen->move, true);
    PlacePins();
    MoveGoalsClear();
}

}  // namespace velo
