#include "game/map/WorldMapUI.h"

#include <numeric>

#include "engine/math/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Inputx.h"
#include "game/frame/PhysicsManager.h"
#include "game/frame/TutorialState.h"
#include "game/map/ChallengeMapPath.h"
#include "game/map/MapPoint.h"
#include "game/map/MapTutorialArrow.h"
#include "game/map/MapView.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapPoints.h"
#include "game/map/WorldMapStatusText.h"
#include "game/map/WorldMapTutorialUI.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/Vignette.h"
#include "game/store/CurrencyManager.h"
#include "game/store/CurrencyParticles.h"
#include "game/store/CurrencyUI.h"
#include "game/store/MysteryBoxScreen.h"
#include "game/ui/BackButton.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr int kLevelWithoutHints = 7;

/// Whether the ray through that place of the view, as fractions of it, meets the level ground at all.
bool FacesGround(const Camera& camera, Vec2 viewport) {
    return std::abs(camera.ScreenPointToRay(viewport * camera.PixelSize()).direction.y) >= 1e-4f;
}

/// The ground at that height under a place of the view.
Vec3 Ground(const Camera& camera, Vec2 viewport, float height) {
    const Ray ray = camera.ScreenPointToRay(viewport * camera.PixelSize());
    return ray.PointAt((height - ray.origin.y) / ray.direction.y);
}

/// Canvas units that the view keeps between a pin and the edges or the interface: more than a head bobs.
constexpr float kFramingMargin = 10;
/// Pixels between two views that the opening tries.
constexpr float kFramingStep = 6;
constexpr int kMostFramingSteps = 160;

Vec2 Viewport(const Camera& camera, Vec3 point) { return Vec2{camera.WorldToViewportPoint(point)}; }

}  // namespace

void WorldMapUI::OnCreate() {
    Object& prototype = templateElement->Owner();
    for (int index = 0; index < kPoolSize; ++index) {
        Object& clone = prototype.Parent()->AddChild(prototype.AsTemplate());
        clone.SetName("World Map Pin " + std::to_string(index));
        mapPinPool_.push_back(clone.Get<WorldMapPinUI>());
    }
    prototype.Destroy();
}

void WorldMapUI::OnEnable() {
    Listen(WorldMapManager::pinsChangedEvent, [this](bool full) { UpdateMap(full); });
}

void WorldMapUI::Show() {
    BackButton::i()->Show();
    for (CurrencyParticles* burst : {currencyParticles.Get(), infiniteBoostParticles.Get()}) {
        if (burst) burst->Stop();
    }
    activeMapPin_ = nullptr;
    WorldMap::i()->ClearSelection();
    safeAreaRect->Owner().SetActive(true);
    statusText->Owner().SetActive(true);
    statusText->Hide();
    // Never over the onboarding's banner.
    statusPending_ = TutorialState::i().IsCompleted();
    // The onboarding brings its own pins into view.
    centrePending_ = TutorialState::i().IsCompleted() && WorldMapManager::i()->lastCameraPos == Vec3{};
    openedAt_ = GameCamera::i()->CameraTransform().Position();
    visible_ = true;
    CurrencyUI::i()->Show(CurrencyUI::ScreenType::Basic);
    // A sign-in to the backend that failed or timed out is tried again whenever the map opens.
    if (!CVN::Cloud::i()->LoggedIn()) CVN::Cloud::i()->LoginWithGameServicePlayer();

    WorldMapManager& model = *WorldMapManager::i();
    const auto modelCheck = [&model] {
        if (model.GetMapItems().empty()) model.UpdateMap(true);
    };
    using State = TutorialState::State;
    TutorialState& tutorial = TutorialState::i();
    if (!tutorial.IsCompleted()) {
        switch (tutorial.CurrentState()) {
            case State::BasicGameplay:
            case State::PlayerMatch:
                modelCheck();
                UpdateMap(true);
                WorldMapTutorialUI::i()->Show(tutorial.CurrentState());
                return;
            case State::RewardBox:
                modelCheck();
                UpdateMap(true);
                // The box that ends the first path may stand off the screen after a relaunch.
                WorldMapTutorialUI::i()->MoveToPin(2, true);
                mapTutorialArrow->ShowDelayed(2);
                return;
            case State::ShowFullMap:
                modelCheck();
                UpdateMap(true);
                StartRoutine("ShowFullMapHelper", ShowFullMapHelper());
                tutorial.SetSection(State::Completed);
                return;
            default: break;
        }
    }
    // A run that ends on the map, the onboarding's own included once it is completed, leaves pins to pay out.
    modelCheck();
    UpdateMap(true);
}

void WorldMapUI::Hide() {
    safeAreaRect->Owner().SetActive(false);
    statusText->Owner().SetActive(false);
    mapPinPoolGroup->Owner().SetActive(false);
    BackButton::i()->Hide();
    WorldMapTutorialUI::i()->Hide();
    mapTutorialArrow->Hide();
    CurrencyUI::i()->Hide();
    if (Vignette::Exists() && Vignette::i()->IsVisible()) Vignette::i()->Hide(true);
    visible_ = false;
}

void WorldMapUI::UpdateMap(bool updateCurrency) {
    if (!visible_) return;
    UpdatePins();
    if (!updateCurrency) return;
    StopRoutine("UpdateCurrency");
    StartRoutine("UpdateCurrency", UpdateCurrency());
}

Routine WorldMapUI::UpdateCurrency() {
    // A moment on the old totals first, so that the bar is seen to count up to what was paid.
    co_await Seconds(1);
    CurrencyManager& currency = *CurrencyManager::i();
    if (!currency.HasChanged()) co_return;
    currency.SetShouldUpdateDisplay(true);
    co_await Seconds(0.5f);
}

void WorldMapUI::FrameOnNextLayout() {
    centrePending_ = true;
    openedAt_ = GameCamera::i()->CameraTransform().Position();
}

void WorldMapUI::UpdatePins() {
    StopRoutine("UpdatePinsHelper");
    StartRoutine("UpdatePinsHelper", UpdatePinsHelper());
}

Ref<WorldMapPinUI> WorldMapUI::GetMapPin(int id) const {
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (pin && pin->WorldMapPinItem() && pin->WorldMapPinItem()->id == id) return pin;
    }
    return nullptr;
}

Ref<WorldMapPinUI> WorldMapUI::GetUnusedMapPin() const {
    for (const Ref<WorldMapPinUI>& pin : mapPinPool_) {
        if (!pin->IsUsed()) return pin;
    }
    return nullptr;
}

bool WorldMapUI::IsAnimating() const {
    return animating_ || std::ranges::any_of(currentMapPins_, [](const auto& pin) { return pin->IsAnimating(); });
}

bool WorldMapUI::HasFinishedPins() const {
    return std::ranges::any_of(currentMapPins_, [](const Ref<WorldMapPinUI>& pin) {
        return pin->WorldMapPinItem()->IsCompleted() && pin->WorldMapPinItem()->reward;
    });
}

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
        const Vec2 shift = Viewport(*camera, place) - Viewport(*camera, standing);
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
    const auto clearOfOthers = [&](const MapPoint& point) {
        const Vec2 shift = Viewport(*camera, point.Owner().Position()) - Viewport(*camera, standing);
        return std::ranges::none_of(currentMapPins_, [&](const Ref<WorldMapPinUI>& other) {
            if (other.Get() == &pin || !other->MapPoint() || other->WorldMapPinItem()->IsFinished()) return false;
            const std::vector<Rect> theirs = ScreenRectsOf(*other).Drawn();
            return std::ranges::any_of(own.parts, [&](const Rect& part) {
                const Rect moved{part.position + shift, part.size};
                return std::ranges::any_of(theirs, [&moved](const Rect& rect) { return Overlap(moved, rect); });
            });
        });
    };
    const auto fits = [&](const MapPoint& point) { return clearOfOthers(point) && fit(point.Owner().Position()) == 0; };
    Ref<MapPoint> better = points.GetFreeMapPoint(model.GetMapItems(), cost, fits, OpenPaths(), true);
    if (!better) better = points.GetFreeMapPoint(model.GetMapItems(), cost, {}, OpenPaths(), true);
    if (!better || fit(better->Owner().Position()) >= now) return;
    pin.WorldMapPinItem()->mapPointHash = better->GetHash();
    pin.SetPinItem(pin.WorldMapPinItem(), better->Owner());
    PlacePins();
}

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
    const Vec3 move = Ground(*camera, middle, height) - Ground(*camera, (low + high) / 2.0f, height);
    const Vec3 stopped = move + MapView::i()->Blocked(move);
    std::vector<Vec3> seen;
    seen.reserve(points.size());
    for (const Vec3& point : points) seen.push_back(point - stopped);
    const auto [first, last] = Extent(*camera, seen);
    const Vec2 out = glm::max(glm::max(low - first, last - high), Vec2{}) / room;
    return std::max(out.x, out.y) > 0 ? 1 + std::max(out.x, out.y) : crowding;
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

Vec2 WorldMapUI::FramingMargin() { return Vec2{kFramingMargin * Canvas::Scale()} / Screen::Size(); }

std::optional<WorldMapUI::View> WorldMapUI::BestView(const std::vector<const WorldMapPinUI*>& focus) const {
    if (focus.empty()) return std::nullopt;
    return BestView(Framing(focus), focus.front()->MapPoint()->Position(), kFramingStep);
}

std::optional<WorldMapUI::Pan> WorldMapUI::PanAround(Vec3 at) {
    const Camera* camera = Camera::Main();
    if (!camera || !MapView::Exists()) return std::nullopt;
    // The camera moves along the ground: the screen shift of a move of one unit across and along the map.
    const Vec2 base = Viewport(*camera, at);
    const glm::mat2 toScreen{Viewport(*camera, at - Vec3{1, 0, 0}) - base,
                             Viewport(*camera, at - Vec3{0, 0, 1}) - base};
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
    const std::vector<Rect> interface = MapInterfaceRects();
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
        ViewFaults faults = FaultsOf(pins, interface, shown, margin);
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

void WorldMapUI::MoveGoalsClear() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    WorldMapPoints& points = *WorldMap::i()->MapPoints();
    const std::vector<Rect> interface = MapInterfaceRects();
    const Vec2 margin = FramingMargin();
    const std::vector<const WorldMapPinUI*> focus = FocusPins(true);
    const auto shown = [](const WorldMapPinUI& pin) { return pin.MapPoint() && !pin.WorldMapPinItem()->IsFinished(); };
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        const MapPin item = pin->WorldMapPinItem();
        if (!shown(*pin) || item->OnPath() || item->type == WorldMapPinItemType::FreeRide) continue;
        const FramedPin framed = FramedOf(*pin, FramedPin::Role::Movable);
        std::vector<Rect> others;
        for (const Ref<WorldMapPinUI>& other : currentMapPins_) {
            if (other == pin || !shown(*other)) continue;
            const std::vector<Rect> parts = ScreenRectsOf(*other).Drawn();
            others.insert(others.end(), parts.begin(), parts.end());
        }
        // Whole on the screen and clear of the interface, or wholly off it; and over no other pin.
        const auto clear = [&](Vec2 shift) {
            if (FaultsOf(framed, interface, shift, margin) > 0) return false;
            return std::ranges::none_of(framed.parts, [&](const Rect& part) {
                const Rect moved{part.position + shift, part.size};
                return std::ranges::any_of(others, [&moved](const Rect& other) { return Overlap(moved, other); });
            });
        };
        const Vec2 standing = Viewport(*camera, pin->MapPoint()->Position());
        const auto shiftTo = [&](const MapPoint& point) {
            return Viewport(*camera, point.Owner().Position()) - standing;
        };
        // As near the path as it can be, and on the screen rather than off it.
        const Vec3 near = focus.empty() ? pin->MapPoint()->Position() : focus.front()->MapPoint()->Position();
        const auto cost = [&](const MapPoint& point) {
            const Vec3 gap = point.Owner().Position() - near;
            const Vec2 place = Viewport(*camera, point.Owner().Position());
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
            return FaultsOf(there, interface, centring, margin) == 0;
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

void WorldMapUI::SortPins() {
    // Nearer pins, lower on the screen, are drawn over those behind them.
    std::vector<Ref<WorldMapPinUI>> order = currentMapPins_;
    std::ranges::stable_sort(order, std::greater{},
                             [](const Ref<WorldMapPinUI>& pin) { return pin->MapPoint()->Position().z; });
    // An open popup stays over every pin, as it was when it opened.
    if (activeMapPin_)
        std::stable_partition(order.begin(), order.end(), [this](const auto& pin) { return pin != activeMapPin_; });
    for (size_t index = 0; index < order.size(); ++index)
        order[index]->Owner().SetSiblingIndex(static_cast<int>(index));
}

Routine WorldMapUI::UpdatePinsHelper() {
    animating_ = true;
    WorldMapManager& model = *WorldMapManager::i();
    WorldMap& map = *WorldMap::i();
    const auto stale = [&model](const Ref<WorldMapPinUI>& pin) {
        const MapPin& item = pin->WorldMapPinItem();
        return !item || std::ranges::none_of(model.GetMapItems(), [&](const MapPin& m) { return m->id == item->id; });
    };
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (!stale(pin)) continue;
        pin->Hide();
        if (pin == activeMapPin_) activeMapPin_ = nullptr;
    }
    std::erase_if(currentMapPins_, stale);
    AddNewPins();
    map.HideAllChallengePathBackgrounds();
    mapPinPoolGroup->Owner().SetActive(true);
    mapPinPoolGroup->Owner().SetChildrenActive(false);
    SortPins();
    // Again on each pass, as pins arrive, but not once the player has moved the map, or something else has.
    Object& rig = GameCamera::i()->CameraTransform();
    // A view that the visits to finished pins left, and that the player has not moved since, is laid out anew.
    const bool finishing = std::ranges::any_of(
        currentMapPins_, [](const Ref<WorldMapPinUI>& pin) { return pin->WorldMapPinItem()->IsFinished(); });
    if (visitedPending_ && !finishing) {
        visitedPending_ = false;
        if (model.lastCameraPos == pannedAt_) FrameOnNextLayout();
    }
    centrePending_ = centrePending_ && rig.Position() == openedAt_;
    if (centrePending_) {
        FrameOpeningView();
        openedAt_ = rig.Position();
    }

    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (pin->WorldMapPinItem()->state != WorldMapPinState::Idle) continue;
        if (pin->WorldMapPinItem()->OnPath())
            map.ShowChallengePathBackground(pin->WorldMapPinItem()->challengePathName);
        pin->Owner().SetActive(true);
        // A popup that the player has open stays open while the pins are laid out anew around it.
        if (pin != activeMapPin_) pin->Show();
    }
    if (HasFinishedPins() && Vignette::Exists() && !Vignette::i()->IsVisible()) Vignette::i()->ShowImmediately(1);

    bool firstVisit = true;
    // A pin may pay out and leave the list meanwhile.
    for (const Ref<WorldMapPinUI>& pin : std::vector(currentMapPins_)) {
        if (!pin || !pin->WorldMapPinItem()->IsFinished()) continue;
        const MapPin item = pin->WorldMapPinItem();
        pin->Owner().SetActive(true);
        map.mapView->MoveToPoint(pin->MapPoint()->Position(), firstVisit);
        if (firstVisit) {
            visitedPending_ = true;
            pannedAt_ = model.lastCameraPos;
        }
        firstVisit = false;
        pin->Show();
        if (item->IsCompleted()) {
            co_await Seconds(1.2f);
            if (item->reward) {
                pin->GiveRewardAndHide();
            } else {
                pin->Hide();
                UIManager::Play(&UIManager::pinCompletedClip);
            }
            co_await Seconds(2);
        } else {
            co_await Seconds(0.4f);
            UIManager::Play(&UIManager::pinHideClip);
            pin->Hide();
            co_await Seconds(2.4f);
        }
    }
    co_await Seconds(0.2f);
    if (Vignette::Exists() && Vignette::i()->IsVisible()) Vignette::i()->Hide(false);
    if (visitedPending_) {
        visitedPending_ = false;
        if (model.lastCameraPos == pannedAt_) {
            FrameOpeningView();
            FrameOnNextLayout();
        }
    }

    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (!pin->WorldMapPinItem()->IsNew()) continue;
        pin->Owner().SetActive(true);
        if (pin->WorldMapPinItem()->OnPath())
            map.ShowChallengePathBackground(pin->WorldMapPinItem()->challengePathName);
        pin->AnimateIn();
        co_await Seconds(0.2f);
    }
    model.SeenLatestMapPins();
    animating_ = false;
    // Once the pins have settled.
    if (statusPending_) {
        statusPending_ = false;
        statusText->Show();
    }

    if (PlayerDataManager::i()->HasAtLeastUnlockLevel(kLevelWithoutHints)) co_return;
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        const MapPin& item = pin->WorldMapPinItem();
        const bool hint =
            item->type == WorldMapPinItemType::Challenge || item->type == WorldMapPinItemType::ChallengePathReward;
        if (item->OnPath() && hint) {
            pin->PulsePin();
            break;
        }
    }
}

Routine WorldMapUI::ShowFullMapHelper() {
    co_await Seconds(0.4f);
    while (MysteryBoxScreen::Exists() && MysteryBoxScreen::i()->IsVisible()) co_await NextFrame();
    co_await Seconds(0.4f);
    WorldMapTutorialUI::i()->Show(TutorialState::State::ShowFullMap);
}

void WorldMapUI::OnLateFrame() {
    if (!visible_) return;
    PlacePins();
    // A popup kept on the screen after its pin has been dragged away would seem to belong to nothing. The pin's point
    // may stand past an edge while its head is on the screen, and a pin tapped by its caption is on its way in.
    const bool easing = MapView::Exists() && MapView::i()->Easing();
    if (activeMapPin_ && !easing && !activeMapPin_->SeenOnTheScreen()) HideActivePinPopUp();
}

void WorldMapUI::PlacePins() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (!pin->MapPoint()) continue;
        // Through the screen's pixels, as a screen narrower than the canvas's shape shows more land above and below.
        const Vec2 viewport = Viewport(*camera, pin->MapPoint()->Position());
        pin->Rect()->SetAnchoredPosition(Canvas::FromScreen(viewport * camera->PixelSize()));
        pin->TakeTapsWhileSeen();
    }
}

bool WorldMapUI::FlatButtonAt(Vec2 pixel) const {
    const Canvas* canvas = Owner().Get<Canvas>();
    return canvas && canvas->camera && UIButton::ObjectAt(*canvas->camera, pixel, PhysicsManager::CVNUI);
}

void WorldMapUI::PressedPin() {
    if (FlatButtonAt(Inputx::InputPosition())) return;
    Control* pressed = CanvasSystem::Current().PressedControl();
    if (!pressed || !pressed->Owner().Parent()) return;
    const Ref<WorldMapPinUI> widget = pressed->Owner().Parent()->Get<WorldMapPinUI>();
    if (!widget) return;
    if (widget == activeMapPin_) {
        widget->HidePopup();
        activeMapPin_ = nullptr;
        return;
    }
    if (activeMapPin_) activeMapPin_->HidePopup();
    WorldMap& map = *WorldMap::i();
    map.ClearSelection();
    const MapPin& item = widget->WorldMapPinItem();
    if (item->eventInfo) map.selectedEvent = item->eventInfo;
    if (item->playerChallengeInfo) {
        map.selectedPlayerChallenge = item->playerChallengeInfo;
    } else {
        map.selectedChallenge = item->challengeInfo;
        map.selectedChallengePath = item->challengePathName;
    }
    widget->ShowPopup();
    activeMapPin_ = widget;
}

void WorldMapUI::HideActivePinPopUp() {
    if (activeMapPin_) activeMapPin_->HidePopup();
    activeMapPin_ = nullptr;
}

SpritePtr WorldMapUI::SpriteForType(WorldMapPinItemType pt, std::optional<ChallengeType> ct) const {
    using Type = WorldMapPinItemType;
    switch (pt) {
        case Type::FreeRide: return freeRideSprite;
        case Type::Store: return storeSprite;
        case Type::Reward: return rewardSprite;
        case Type::OptionalVideoReward:
        case Type::ChallengePathReward: return silverRewardSprite;
        case Type::OptionalInfiniteBoostsReward: return inifiteBoostsSprite;
        default: break;
    }
    if (!ct) return challengeSprite;
    switch (*ct) {
        case ChallengeType::Player: return playerVSSprite;
        case ChallengeType::MultiRun: return multiRunSprite;
        case ChallengeType::Fugitive: return fugitiveSprite;
        case ChallengeType::Survivor: return survivorSprite;
        case ChallengeType::Score: return scoreSprite;
        default: return challengeSprite;
    }
}

}  // namespace velo
