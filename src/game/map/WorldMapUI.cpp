#include "game/map/WorldMapUI.h"

#include <numeric>

#include "engine/math/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"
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

/// Whether a pin, as fractions of the screen, is partly on it: as hard to read as one under a bar. A pin wholly off
/// the screen is not cut; the player pans to it.
bool CutByTheEdge(const Rect& pin) {
    const bool seen = pin.Max().x > 0 && pin.Min().x < 1 && pin.Max().y > 0 && pin.Min().y < 1;
    const bool whole = pin.Min().x >= 0 && pin.Max().x <= 1 && pin.Min().y >= 0 && pin.Max().y <= 1;
    return seen && !whole;
}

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

Ref<MapPoint> WorldMapUI::FreeRidePoint() const {
    // Beside the path that the player is on, where the view that the map opens on can hold both. A town may be far
    // from the path: the steps of a path that nothing holds, nor blocks, will do as well. A path drawn there later
    // takes its point back, and the free ride moves.
    WorldMapManager& model = *WorldMapManager::i();
    WorldMapPoints& points = *WorldMap::i()->MapPoints();
    const std::vector<std::string> held = model.mapPointsInfo.WithBlockedPaths(model.GetUsedChallengePaths());
    std::vector<std::string> open;
    for (const Ref<ChallengeMapPath>& path : points.ChallengePaths()) {
        if (std::ranges::count(held, path->Name()) == 0) open.push_back(path->Name());
    }
    const auto crowding = [this](const MapPoint& candidate) { return FreeRideCrowding(candidate.Owner().Position()); };
    const bool onPath = !FocusPoints(false).empty();
    return points.GetFreeMapPoint(model.GetMapItems(), onPath ? std::function(crowding) : nullptr, {}, open, true);
}

void WorldMapUI::KeepFreeRideBesidePath() {
    const auto freeRide = std::ranges::find_if(currentMapPins_, [](const Ref<WorldMapPinUI>& pin) {
        return pin->MapPoint() && pin->WorldMapPinItem()->type == WorldMapPinItemType::FreeRide;
    });
    // Its point was chosen for the path of that time, which may be gone, or on another view.
    if (freeRide == currentMapPins_.end() || FocusPoints(false).empty()) return;
    WorldMapPinUI& pin = **freeRide;
    const float now = FreeRideCrowding(pin.MapPoint()->Position());
    if (now <= 1) return;
    const Ref<MapPoint> better = FreeRidePoint();
    if (!better || FreeRideCrowding(better->Owner().Position()) >= now) return;
    pin.WorldMapPinItem()->mapPointHash = better->GetHash();
    pin.SetPinItem(pin.WorldMapPinItem(), better->Owner());
}

std::vector<Vec3> WorldMapUI::FocusPoints(bool withFreeRide, bool stepOnly) const {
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
    std::vector<Vec3> points;
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (!pin->MapPoint()) continue;
        const MapPin& item = pin->WorldMapPinItem();
        const bool freeRide = item->type == WorldMapPinItemType::FreeRide;
        const bool onPath = !path.empty() && item->challengePathName == path && (!stepOnly || pin.Get() == step);
        if (onPath || (withFreeRide && freeRide)) points.push_back(pin->MapPoint()->Position());
    }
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
    const Vec2 canvas = glm::max(RectTransform::Of(Owner()).Size(), Vec2{1});
    return {{pinHalfWidth / canvas.x, pinBelow / canvas.y},
            {1 - pinHalfWidth / canvas.x, 1 - (pinAbove + barsHeight) / canvas.y}};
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
    for (const Vec3& point : points) seen.push_back(point - stopped);
    const auto [first, last] = Extent(*camera, seen);
    const Vec2 out = glm::max(glm::max(low - first, last - high), Vec2{}) / room;
    return std::max(out.x, out.y) > 0 ? 1 + std::max(out.x, out.y) : crowding;
}

void WorldMapUI::CentreOnPins(bool clearOfBars) const {
    const Camera* camera = Camera::Main();
    const Vec2 canvas = RectTransform::Of(Owner()).Size();
    if (!camera || canvas.x <= 0 || canvas.y <= 0) return;
    const auto [low, high] = FocusBand();
    const auto extent = [camera](const std::vector<Vec3>& points) { return Extent(*camera, points); };
    // The path with the free ride; else the step being played with it; else the path alone.
    std::vector<Vec3> points = FocusPoints(true);
    if (points.empty() || FocusCrowding(points) > 1) points = FocusPoints(true, true);
    if (points.empty() || FocusCrowding(points) > 1) points = FocusPoints(false);
    auto [from, to] = extent(points);
    if (points.empty()) {
        // No path: the middle of all the pins.
        for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
            if (pin->MapPoint()) points.push_back(pin->MapPoint()->Position());
        }
        if (points.empty()) return;
        std::tie(from, to) = extent(points);
    }
    // The camera moves along the ground, so the middle of the points comes to where the ground at that height shows
    // the middle of the free space now.
    const float height = points.front().y;
    const Vec2 middle = (from + to) / 2.0f, wanted = (low + high) / 2.0f;
    if (!FacesGround(*camera, middle)) return;
    const Vec2 shift = clearOfBars ? ClearOfBars(middle, wanted, high - low - (to - from)) : wanted - middle;
    WorldMap::i()->mapView->MoveBy(Ground(*camera, middle, height) - Ground(*camera, middle + shift, height), true);
}

Vec2 WorldMapUI::ClearOfBars(Vec2 middle, Vec2 wanted, Vec2 room) const {
    const Camera* camera = Camera::Main();
    const Vec2 canvas = RectTransform::Of(Owner()).Size();
    std::vector<Vec2> places;
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (pin->MapPoint()) places.emplace_back(camera->WorldToViewportPoint(pin->MapPoint()->Position()));
    }
    const std::vector<Rect> bars = MapBarRects();
    const Vec2 reach{pinHalfWidth / canvas.x, pinBelow / canvas.y};
    const Vec2 size{2 * reach.x, (pinAbove + pinBelow) / canvas.y};
    const auto under = [&](Vec2 shift) {
        int count = 0;
        for (const Vec2& place : places) {
            const Rect pin{place + shift - reach, size};
            count +=
                static_cast<int>(CutByTheEdge(pin)) +
                static_cast<int>(std::ranges::count_if(bars, [&pin](const Rect& bar) { return Overlap(pin, bar); }));
        }
        return count;
    };
    // Of the views that keep the points inside the free space, the one nearest its middle with the fewest pins under
    // the bars.
    constexpr int kSteps = 4;
    const Vec2 centred = wanted - middle, slack = glm::max(room, Vec2{}) / 2.0f;
    Vec2 best = centred;
    int fewest = under(best);
    for (int x = -kSteps; x <= kSteps && fewest > 0; ++x) {
        for (int y = -kSteps; y <= kSteps; ++y) {
            const Vec2 shift = centred + slack * Vec2{x, y} / static_cast<float>(kSteps);
            const int count = under(shift);
            if (count < fewest || (count == fewest && glm::length(shift - centred) < glm::length(best - centred))) {
                best = shift;
                fewest = count;
            }
        }
    }
    return best;
}

bool WorldMapUI::UnderTheBars(Vec3 point) const {
    const Camera* camera = Camera::Main();
    const Vec2 canvas = RectTransform::Of(Owner()).Size();
    if (!camera || canvas.x <= 0 || canvas.y <= 0) return false;
    const Vec2 place{camera->WorldToViewportPoint(point)};
    const Vec2 reach{pinHalfWidth / canvas.x, pinBelow / canvas.y};
    const Rect pin{place - reach, {2 * reach.x, (pinAbove + pinBelow) / canvas.y}};
    return CutByTheEdge(pin) ||
           std::ranges::any_of(MapBarRects(), [&pin](const Rect& bar) { return Overlap(pin, bar); });
}

bool WorldMapUI::MovePinsFromUnderTheBars() {
    bool clear = true;
    WorldMapPoints& points = *WorldMap::i()->MapPoints();
    const std::vector<Vec3> focus = FocusPoints(true);
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        const MapPin item = pin->WorldMapPinItem();
        // The path and the free ride are what the view was chosen for; only goals standing on their own move.
        if (!pin->MapPoint() || !UnderTheBars(pin->MapPoint()->Position())) continue;
        if (item->OnPath() || item->type == WorldMapPinItemType::FreeRide) {
            clear = false;
            continue;
        }
        // As near the path as it can be, clear of the bars.
        const auto distance = [&focus](const MapPoint& point) {
            const Vec3 gap = point.Owner().Position() - focus.front();
            return glm::dot(gap, gap);
        };
        const Ref<MapPoint> free = points.GetFreeMapPoint(
            WorldMapManager::i()->GetMapItems(), focus.empty() ? nullptr : std::function(distance),
            [this](const MapPoint& point) { return !UnderTheBars(point.Owner().Position()); });
        if (!free) {
            clear = false;
            continue;
        }
        item->mapPointHash = free->GetHash();
        pin->SetPinItem(item, free->Owner());
    }
    return clear;
}

void WorldMapUI::SortPins() {
    // Nearer pins, lower on the screen, are drawn over those behind them.
    std::vector<Ref<WorldMapPinUI>> order = currentMapPins_;
    std::ranges::stable_sort(order, std::greater{},
                             [](const Ref<WorldMapPinUI>& pin) { return pin->MapPoint()->Position().z; });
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
    centrePending_ = centrePending_ && rig.Position() == openedAt_;
    if (centrePending_) {
        KeepFreeRideBesidePath();
        CentreOnPins(false);
        // Goals that stand on their own move from under the bars first; only what cannot, moves the view.
        if (!MovePinsFromUnderTheBars()) {
            CentreOnPins(true);
            MovePinsFromUnderTheBars();
        }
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
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_) {
        if (!pin->MapPoint()) continue;
        const Vec3 viewport = camera->WorldToViewportPoint(pin->MapPoint()->Position());
        // Through the screen's pixels, as a screen narrower than the canvas's shape shows more land above and below.
        pin->Rect()->SetAnchoredPosition(Canvas::FromScreen(Vec2{viewport} * camera->PixelSize()));
        // A popup kept on the screen after its pin has been dragged away would seem to belong to nothing.
        const bool offScreen = viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1;
        if (pin == activeMapPin_ && offScreen) HideActivePinPopUp();
    }
}

void WorldMapUI::PressedPin() {
    // The flat buttons are drawn over the pins, the back button among them: a tap on one is not a tap on a pin.
    const Canvas* canvas = Owner().Get<Canvas>();
    if (canvas && canvas->camera && UIButton::StartedOnButton(*canvas->camera)) return;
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
