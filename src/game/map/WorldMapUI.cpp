#include "game/map/WorldMapUI.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Inputx.h"
#include "game/frame/PhysicsManager.h"
#include "game/frame/TutorialState.h"
#include "game/map/MapDecorations.h"
#include "game/map/MapTutorialArrow.h"
#include "game/map/MapView.h"
#include "game/map/MapViewport.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinUI.h"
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

namespace velo {
namespace {

constexpr int kLevelWithoutHints = 7;
/// Canvas units either side of the edge of a bar, a banner or an open popup over which a caption fades as it comes
/// under it: less than the opening view keeps between them, and less than the bars keep around their figures.
constexpr float kCoverFade = 8;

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
    FadeUnderCovers();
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
        const Vec2 viewport = ViewportOf(*camera, pin->MapPoint()->Position());
        pin->Rect()->SetAnchoredPosition(Canvas::FromScreen(viewport * camera->PixelSize()));
        pin->TakeTapsWhileSeen();
    }
}

void WorldMapUI::FadeUnderCovers() {
    const std::vector<Rect> covers = MapCoverRects();
    const float reach = kCoverFade * Canvas::Scale();
    // An open popup stands over the other pins.
    std::vector<Rect> overPins = covers;
    if (const std::optional<Rect> popup = activeMapPin_ ? activeMapPin_->PopupRect() : std::nullopt)
        overPins.push_back(*popup);
    for (const Ref<WorldMapPinUI>& pin : currentMapPins_)
        pin->FadeBeside(pin == activeMapPin_ ? covers : overPins, reach);
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const Ref<MapName>& name : WorldMap::i()->names) {
        if (name) name->Show(ShownBeside(name->ScreenRect(*camera), covers, reach));
    }
}

bool WorldMapUI::PinsRefuseTapAt(Vec2 pixel) const {
    const Canvas* canvas = Owner().Get<Canvas>();
    if (canvas && canvas->camera && UIButton::ObjectAt(*canvas->camera, pixel, PhysicsManager::CVNUI)) return true;
    const Vec2 at = pixel / glm::max(Screen::Size(), Vec2{1});
    return std::ranges::any_of(MapBarReach(), [at](const Rect& kept) { return kept.Contains(at); });
}

void WorldMapUI::PressedPin() {
    if (PinsRefuseTapAt(Inputx::InputPosition())) return;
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
