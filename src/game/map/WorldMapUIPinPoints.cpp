// Which map point each pin stands on: the free points that goals and the free ride take, chosen so that the view
// that the map opens on can hold them with the path being played.
#include "engine/math/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/map/ChallengeMapPath.h"
#include "game/map/MapPoint.h"
#include "game/map/MapView.h"
#include "game/map/MapViewport.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapPoints.h"
#include "game/map/WorldMapUI.h"
#include "platform/system/Log.h"

namespace velo {

void WorldMapUI::AddNewPins() {
    WorldMapManager& model = *WorldMapManager::i();
    WorldMapPoints& points = *WorldMap::i()->MapPoints();
    for (const MapPin& item : model.GetMapItems()) {
        if (GetMapPin(item->id)) continue;
        Ref<MapPoint> point;
        if (item->mapPointHash != 0) {
            point = points.GetMapPointByHash(item->mapPointHash);
            // A goal kept on a point beside a path's steps would hide their captions, or they its own.
            const auto crowds = [&](const Ref<WorldMapPinUI>& pin) {
                return pin->MapPoint() && point &&
                       points.Crowded(pin->MapPoint()->Position(), point->Owner().Position());
            };
            if (point && !item->OnPath() && std::ranges::any_of(currentMapPins_, crowds)) {
                if (const Ref<MapPoint> free = points.GetFreeMapPoint(model.GetMapItems())) point = free;
            }
        } else if (item->type == WorldMapPinItemType::FreeRide) {
            point = FreeRidePoint();
        } else if (!item->OnPath()) {
            point = points.GetFreeMapPoint(model.GetMapItems());
        }
        if (!point) continue;
        // A pin put on a free point keeps it from now on.
        item->mapPointHash = point->GetHash();
        const Ref<WorldMapPinUI> widget = GetUnusedMapPin();
        if (!widget) {
            Log::Info("No available map pins in the pool");
            continue;
        }
        widget->SetUsed(true);
        widget->SetPinItem(item, point->Owner());
        currentMapPins_.push_back(widget);
    }
}

float WorldMapUI::FreeRideCrowding(Vec3 place) const {
    // Where no point lets the view hold the whole path with it, one beside the step being played.
    std::vector<Vec3> points = FocusPoints(false);
    points.push_back(place);
    const float whole = FocusCrowding(points);
    if (whole <= 1) return whole;
    points = FocusPoints(false, true);
    points.push_back(place);
    return 1 + FocusCrowding(points);
}

std::vector<std::string> WorldMapUI::OpenPaths() {
    const WorldMapManager& model = *WorldMapManager::i();
    const std::vector<std::string> held = model.mapPointsInfo.WithBlockedPaths(model.GetUsedChallengePaths());
    std::vector<std::string> open;
    for (const Ref<ChallengeMapPath>& path : WorldMap::i()->MapPoints()->ChallengePaths()) {
        if (std::ranges::count(held, path->Name()) == 0) open.push_back(path->Name());
    }
    return open;
}

Ref<MapPoint> WorldMapUI::FreeRidePoint() const {
    // Beside the path that the player is on, where the view that the map opens on can hold both. A town may be far
    // from the path: the steps of a path that nothing holds, nor blocks, will do as well. A path drawn there later
    // takes its point back, and the free ride moves.
    WorldMapManager& model = *WorldMapManager::i();
    WorldMapPoints& points = *WorldMap::i()->MapPoints();
    const auto crowding = [this](const MapPoint& candidate) { return FreeRideCrowding(candidate.Owner().Position()); };
    const bool onPath = !FocusPoints(false).empty();
    return points.GetFreeMapPoint(model.GetMapItems(), onPath ? std::function(crowding) : nullptr, {}, OpenPaths(),
                                  true);
}

void WorldMapUI::KeepFreeRideBesidePath() {
    const Camera* camera = Camera::Main();
    const auto freeRide = std::ranges::find_if(currentMapPins_, [](const Ref<WorldMapPinUI>& pin) {
        return pin->MapPoint() && pin->WorldMapPinItem()->type == WorldMapPinItemType::FreeRide;
    });
    // Its point was chosen for the path of that time, which may be gone, or on another view.
    if (!camera || freeRide == currentMapPins_.end() || FocusPins(false).empty()) return;
    WorldMapPinUI& pin = **freeRide;
    const Vec3 standing = pin.MapPoint()->Position();
    // How well the view could hold it at a point, with the whole path, or with the step being played.
    const auto fit = [&](Vec3 place) {
        const Vec2 shift = ViewportOf(*camera, place) - ViewportOf(*camera, standing);
        for (const bool stepOnly : {false, true}) {
            std::vector<FramedPin> focus;
            std::vector<const WorldMapPinUI*> pins = FocusPins(true, stepOnly);
            for (const FramedPin& framed : Framing(pins)) {
                if (framed.role == FramedPin::Role::Focus) focus.push_back(framed);
            }
            // The free ride is the last of the focus, as it comes after the paths.
            const auto own = std::ranges::find(pins, &pin);
            if (own == pins.end()) return 2;
            Shift(focus[static_cast<size_t>(own - pins.begin())], shift);
            const std::optional<View> view = BestView(focus, pins.front()->MapPoint()->Position(), kFramingStep * 4);
            if (view && view->faults.focus == 0) return stepOnly ? 1 : 0;
        }
        return 2;
    };
    const int now = fit(standing);
    if (now == 0) return;
    const Vec3 step = FocusPins(false, true).front()->MapPoint()->Position();
    WorldMapManager& model = *WorldMapManager::i();
    WorldMapPoints& points = *WorldMap::i()->MapPoints();
    // The best fit, then the nearest the step being played.
    const auto cost = [&](const MapPoint& point) {
        const Vec3 gap = point.Owner().Position() - step;
        return static_cast<float>(fit(point.Owner().Position())) * 1e6f + glm::dot(gap, gap);
    };
    // A point beside the steps, which the map's points count as crowded, holds it too where its head and caption
    // cover no other pin's on the screen. A path that spans the screen's width leaves room only there.
    const FramedPin own = FramedOf(pin, FramedPin::Role::Focus);
    std::vector<const WorldMapPinUI*> others;
    for (const Ref<WorldMapPinUI>& other : currentMapPins_) {
        if (other.Get() != &pin && other->MapPoint() && !other->WorldMapPinItem()->IsFinished())
            others.push_back(other.Get());
    }
    const auto clearOfOthers = [&](const MapPoint& point) {
        FramedPin there = own;
        Shift(there, ViewportOf(*camera, point.Owner().Position()) - ViewportOf(*camera, standing));
        return ApartFrom(there, others);
    };
    const auto fits = [&](const MapPoint& point) { return clearOfOthers(point) && fit(point.Owner().Position()) == 0; };
    Ref<MapPoint> better = points.GetFreeMapPoint(model.GetMapItems(), cost, fits, OpenPaths(), true);
    if (!better) better = points.GetFreeMapPoint(model.GetMapItems(), cost, {}, OpenPaths(), true);
    if (!better || fit(better->Owner().Position()) >= now) return;
    pin.WorldMapPinItem()->mapPointHash = better->GetHash();
    pin.SetPinItem(pin.WorldMapPinItem(), better->Owner());
    PlacePins();
}

std::pair<Vec2, Vec2> WorldMapUI::Extent(const Camera& camera, const std::vector<Vec3>& points) {
    Vec2 from{std::numeric_limits<float>::max()}, to{-std::numeric_limits<float>::max()};
    for (const Vec3& point : points) {
        const Vec2 viewport{camera.WorldToViewportPoint(point)};
        from = glm::min(from, viewport);
        to = glm::max(to, viewport);
    }
    return {from, to};
}

std::pair<Vec2, Vec2> WorldMapUI::FocusBand() const {
    // Where the points may stand, as fractions of the view, for their pins to be wholly on the screen and clear of the
    // bars.
    // The canvas stands in the middle of a screen narrower than its shape, with the land above and below it.
    const Vec2 unit = Vec2{Canvas::Scale()} / glm::max(Screen::Size(), Vec2{1});
    const Vec2 band = Canvas::Size() * unit, below = (Vec2{1} - band) / 2.0f;
    return {{pinHalfWidth * unit.x, below.y + pinBelow * unit.y},
            {1 - pinHalfWidth * unit.x, below.y + band.y - (pinAbove + barsHeight) * unit.y}};
}

float WorldMapUI::FocusCrowding(const std::vector<Vec3>& points) const {
    const Camera* camera = Camera::Main();
    if (!camera || points.empty()) return 0;
    const auto [low, high] = FocusBand();
    const auto [from, to] = Extent(*camera, points);
    const Vec2 room = glm::max(high - low, Vec2{1e-3f}), share = (to - from) / room;
    const float crowding = std::max(share.x, share.y);
    const float height = points.front().y;
    const Vec2 middle = (from + to) / 2.0f;
    if (crowding > 1 || !MapView::Exists() || !FacesGround(*camera, middle)) return crowding;
    // The edges of the map may stop the view before it centres them.
    const Vec3 move = GroundUnder(*camera, middle, height) - GroundUnder(*camera, (low + high) / 2.0f, height);
    const Vec3 stopped = move + MapView::i()->Blocked(move);
    std::vector<Vec3> seen;
    seen.reserve(points.size());
    for (const Vec3& point : points) seen.push_back(point - stopped);
    const auto [first, last] = Extent(*camera, seen);
    const Vec2 out = glm::max(glm::max(low - first, last - high), Vec2{}) / room;
    return std::max(out.x, out.y) > 0 ? 1 + std::max(out.x, out.y) : crowding;
}

bool WorldMapUI::ApartFrom(const FramedPin& pin, const std::vector<const WorldMapPinUI*>& others) {
    const Vec2 gap = Vec2{kBarTapGap} / glm::max(Screen::Size(), Vec2{1});
    return std::ranges::none_of(others, [&](const WorldMapPinUI* other) {
        const PinScreenRects theirs = ScreenRectsOf(*other);
        const std::vector<Rect> drawn = theirs.Drawn();
        const bool covers = std::ranges::any_of(pin.parts, [&](const Rect& part) {
            return std::ranges::any_of(drawn, [&part](const Rect& rect) { return Overlap(part, rect); });
        });
        // Two touch areas that meet, or that a slipping finger crosses, leave a tap between them to chance.
        const bool touches = theirs.touch.size.x > 0 && std::ranges::any_of(pin.reach, [&](const Rect& reach) {
                                 return Overlap(reach, Grown(theirs.touch, gap));
                             });
        return covers || touches;
    });
}

void WorldMapUI::MoveGoalsClear() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    WorldMapPoints& points = *WorldMap::i()->MapPoints();
    const MapCovers covers = Covers();
    const Vec2 margin = FramingMargin();
    const std::vector<const WorldMapPinUI*> focus = FocusPins(true);
    const auto shown = [](const WorldMapPinUI& pin) { return pin.MapPoint() && !pin.WorldMapPinItem()->IsFinished(); };
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        const MapPin item = pin->WorldMapPinItem();
        if (!shown(*pin) || item->OnPath() || item->type == WorldMapPinItemType::FreeRide) continue;
        const FramedPin framed = FramedOf(*pin, FramedPin::Role::Movable);
        std::vector<const WorldMapPinUI*> others;
        for (const Ref<WorldMapPinUI>& other : currentMapPins_) {
            if (other != pin && shown(*other)) others.push_back(other.Get());
        }
        // Whole on the screen and clear of the interface, or wholly off it; and over no other pin.
        const auto clear = [&](Vec2 shift) {
            if (FaultsOf(framed, covers, shift, margin) > 0) return false;
            FramedPin there = framed;
            Shift(there, shift);
            return ApartFrom(there, others);
        };
        const Vec2 standing = ViewportOf(*camera, pin->MapPoint()->Position());
        const auto shiftTo = [&](const MapPoint& point) {
            return ViewportOf(*camera, point.Owner().Position()) - standing;
        };
        // As near the path as it can be, and on the screen rather than off it.
        const Vec3 near = focus.empty() ? pin->MapPoint()->Position() : focus.front()->MapPoint()->Position();
        const auto cost = [&](const MapPoint& point) {
            const Vec3 gap = point.Owner().Position() - near;
            const Vec2 place = ViewportOf(*camera, point.Owner().Position());
            const bool seen = place.x > 0 && place.x < 1 && place.y > 0 && place.y < 1;
            return glm::dot(gap, gap) + (seen ? 0.0f : 1e6f);
        };
        // Off the screen, only at a point that a pan can bring clear of the interface.
        const std::optional<Pan> pan = PanAround(pin->MapPoint()->Position());
        const auto reachable = [&](Vec2 shift) {
            if (!pan) return true;
            FramedPin there = framed;
            there.role = FramedPin::Role::Focus;
            Shift(there, shift);
            Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
            for (const Rect& part : there.parts) {
                low = glm::min(low, part.Min());
                high = glm::max(high, part.Max());
            }
            const Vec2 centring = pan->toScreen * pan->Move(WantedMiddle() - (low + high) / 2.0f);
            return FaultsOf(there, covers, centring, margin) == 0;
        };
        // A goal at a point that no pan brings clear of the interface could never be reached.
        if (clear({}) && reachable({})) continue;
        const Ref<MapPoint> free =
            points.GetFreeMapPoint(WorldMapManager::i()->GetMapItems(), cost, [&](const MapPoint& point) {
                const Vec2 shift = shiftTo(point);
                return clear(shift) && reachable(shift);
            });
        if (!free) continue;
        item->mapPointHash = free->GetHash();
        pin->SetPinItem(item, free->Owner());
        PlacePins();
    }
}

}  // namespace velo
