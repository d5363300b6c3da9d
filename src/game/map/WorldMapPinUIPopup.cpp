// A tap on a pin: its popup, the question of a video box, and the pan that brings an open popup onto the screen.
#include "engine/math/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameSetup.h"
#include "game/map/MapOverlayScene.h"
#include "game/map/MapView.h"
#include "game/map/PinPopupPlacer.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"
#include "game/persistence/PlayerPrefsx.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/SavedLevelManager.h"
#include "game/services/AdManager.h"
#include "game/services/GameAnalytics.h"
#include "game/store/MysteryBoxScreen.h"
#include "game/store/RewardManager.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/UIManager.h"
#include "game/world/HighwayManager.h"

namespace velo {
namespace {

using Type = WorldMapPinItemType;

/// Asks once for each kind: from then on a tap starts the video at once.
bool HasExplainedRewardVideos(int kind) {
    const std::string key = kind == 0 ? "ShownRewardedVideoDialog" : "ShownRewardedVideoInfiniteBoostsDialog";
    const bool explained = PlayerPrefsx::GetIntSimple(key, 0) == 1;
    PlayerPrefsx::SetIntSimple(key, 1);
    return explained;
}

}  // namespace

void WorldMapPinUI::ShowPopup() {
    if (!visible_ || !worldMapPinItem_) return;
    // A box that has been opened is not opened again, however quickly it is tapped.
    if (pinState_ == PinState::Popup && !expanded_) return;
    pinState_ = PinState::Popup;
    for (const auto& group : {regularBodyGroup, arcadeBodyGroup, challengeBodyGroup, challengePathUpcomingGroup,
                              multiRunBodyGroup, eventBodyGroup, playerMatchBodyGroup}) {
        group->Hide();
    }
    rewardGroup->Hide();
    const MapPin pin = worldMapPinItem_;
    switch (pin->type) {
        case Type::Reward:
            GameAnalytics::RedeemMapMysteryBox();
            WorldMapManager::i()->RemoveReward(*pin);
            RewardManager::i()->RedeemMapBox();
            UIManager::Play(&UIManager::redeemMysteryBoxClip);
            GiveRewardAndHide();
            rewardBoxBodyGroup->Owner().Child("Icon")->SetActive(false);
            rewardBoxBodyGroup->Owner().Child("Broken Icon")->SetActive(true);
            return;
        case Type::ChallengePathReward: {
            // The reward is taken first: removing the path hands this widget back to the pool.
            const std::optional<StoreItemContainer> reward = std::exchange(pin->reward, std::nullopt);
            WorldMapManager::i()->RemoveChallengePath(pin->challengePathName);
            Hide();
            // The box screen pays it and brings the map back when it is closed.
            MysteryBoxScreen::i()->Show(reward, MysteryBoxType::Silver);
            return;
        }
        case Type::OptionalVideoReward:
        case Type::OptionalInfiniteBoostsReward: {
            const int kind = pin->type == Type::OptionalVideoReward ? 0 : 1;
            if (HasExplainedRewardVideos(kind)) return ShowRewardedVideo(kind);
            const char* body = kind == 0 ? "Would you like to watch a video to get this reward?"
                                         : "Would you like to watch a video to get 5 minutes of infinite boosts?";
            Dialog& dialog = DialogManager::i()->ShowTwoButtonDialog("Watch Video?", body, "Watch Video", "No Thanks");
            dialog.SetEvent(0, Owner(), kind == 0 ? "WatchVideoEvent" : "WatchVideo2Event");
            dialog.SetEvent(1, Owner(), "HideDialogEvent");
            offerOpen_ = true;
            return;
        }
        default: break;
    }
    UIManager::Play(&UIManager::popupShowClip);
    // The rival's ghost comes down while the player reads the popup.
    if (pin->type == Type::PvP && pin->playerChallengeInfo)
        GhostReplayInfoManager::i()->DownloadGhostReplay(pin->playerChallengeInfo, SavedLevelManager::MatchArchive());
    popup->Show(pin->type);
    if (pin->type != Type::FreeRide) popupRewardGroup->Show();
    const std::string& highway = WorldMapManager::i()->mapPointsInfo.GetEnvironmentForHash(pin->mapPointHash);
    GameSetup::i().Environment = highway.empty() ? 1000 : HighwayManager::NameToHighwayID(highway);
    expanded_ = true;
    KeepPopupOnScreen();
    popUpOpenOrCloseEvent.Raise(*this, true);
    Owner().SetSiblingIndex(static_cast<int>(Owner().Parent()->Children().size()));
}

void WorldMapPinUI::HidePopup() {
    if (!visible_ || !expanded_) return;
    UIManager::Play(&UIManager::popupHideClip);
    popup->Hide();
    if (MapOverlayScene::Exists()) MapOverlayScene::i()->Hide(false);
    expanded_ = false;
    popUpOpenOrCloseEvent.Raise(*this, false);
    ShowPin();
}

void WorldMapPinUI::ShowRewardedVideo(int kind) {
    // The reward goes to this pin only while it still stands.
    const auto pay = [pin = Ref<WorldMapPinUI>(*this), kind] {
        if (!pin) return;
        if (kind == 0) pin->GetMapRewardedMysteryBox();
        if (kind == 1) pin->GetInfiniteBoostsReward();
    };
    if (!AdManager::Exists()) return pay();
    AdManager::i()->ShowRewardedVideo(pay, kind == 0 ? "OptionalVideoReward" : "OptionalInfiniteBoostsReward");
}

void WorldMapPinUI::WatchVideoEvent(Dialog& dialog) {
    UIManager::Play(&UIManager::clickClip);
    dialog.Hide();
    offerOpen_ = false;
    ShowRewardedVideo(0);
}

void WorldMapPinUI::WatchVideo2Event(Dialog& dialog) {
    UIManager::Play(&UIManager::clickClip);
    dialog.Hide();
    offerOpen_ = false;
    ShowRewardedVideo(1);
}

void WorldMapPinUI::HideDialogEvent(Dialog& dialog) {
    UIManager::Play(&UIManager::clickClip);
    dialog.Hide();
    offerOpen_ = false;
    pinState_ = PinState::Regular;
}

void WorldMapPinUI::TakeTapsWhileSeen() {
    if (Ref<CanvasImage> touch = pinButton ? pinButton->Owner().Get<CanvasImage>() : nullptr)
        touch->takesPointer = SeenOnTheScreen();
}

bool WorldMapPinUI::SeenOnTheScreen() const { return velo::SeenOnTheScreen(ScreenRectsOf(*this)); }

void WorldMapPinUI::KeepPopupOnScreen() {
    const Camera* camera = Camera::Main();
    if (!camera || !mapPoint_ || !popupPlacer || !MapView::Exists()) return;
    const PopupPlace place = popupPlacer->Place();
    const Vec2 canvas = RectTransform::Of(WorldMapUI::i()->Owner()).Size();
    if (canvas.x <= 0 || canvas.y <= 0) return;
    // A pin tapped by a caption at an edge comes in whole: its captions hide under the popup, and the head is then
    // all that is seen of it, and what closes the popup.
    const velo::Rect head = ScreenRectsOf(*this).head;
    const Vec2 low = head.Min() * canvas + place.move, high = head.Max() * canvas + place.move;
    const Vec2 free = canvas - Vec2{popupPlacer->margin, popupPlacer->margin + popupPlacer->topMargin};
    const Vec2 move = place.move + glm::max(Vec2{popupPlacer->margin} - low, Vec2{0}) + glm::min(free - high, Vec2{0});
    if (move == Vec2{}) return;
    // The camera moves along the ground, so the pin comes to where the ground that far from it shows now.
    const Vec3 point = mapPoint_->Position();
    const Vec3 viewport = camera->WorldToViewportPoint(point);
    const Ray ray = camera->ScreenPointToRay((Vec2{viewport} + move / canvas) * camera->PixelSize());
    if (std::abs(ray.direction.y) < 1e-4f) return;
    const Vec3 across = ray.PointAt((point.y - ray.origin.y) / ray.direction.y);
    MapView::i()->MoveBy(point - across);
}

void WorldMapPinUI::PlayPressed() {
    UIManager::Play(&UIManager::clickClip);
    WorldMap::i()->PlaySelected();
}

void WorldMapPinUI::ClaimPressed() {
    HidePopup();
    GiveRewardAndHide();
}

}  // namespace velo
