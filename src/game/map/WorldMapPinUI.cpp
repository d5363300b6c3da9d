#include "game/map/WorldMapPinUI.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/math/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameSettings.h"
#include "game/frame/GameSetup.h"
#include "game/frame/Mathfx.h"
#include "game/frame/Vectorx.h"
#include "game/map/MapOverlayScene.h"
#include "game/map/MapView.h"
#include "game/map/PinPopupPlacer.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapUI.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/PlayerPrefsx.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/replay/SavedLevelManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/EventInfo.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/services/AdManager.h"
#include "game/services/GameAnalytics.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/CurrencyParticles.h"
#include "game/store/CurrencyUI.h"
#include "game/store/MysteryBoxScreen.h"
#include "game/store/RewardManager.h"
#include "game/store/StoreIconStudio.h"
#include "game/store/StoreIcons.h"
#include "game/store/StoreManager.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/SkillGroup.h"
#include "game/ui/UIManager.h"
#include "game/world/HighwayManager.h"

namespace velo {
namespace {

using Type = WorldMapPinItemType;

constexpr Color kGlowColor = Rgb(0xFFE44B);
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr float kMoveInLength = 0.8f, kFadeInLength = 1, kPulseLength = 4;
constexpr double kSecondsAnHour = 3600;

bool IsCrashTarget(std::string_view targetType) {
    return targetType == "CRASH_INTO_BUS" || targetType == "CRASH_INTO_POLICE_CAR" || targetType == "CRASH_INTO_VAN" ||
           targetType == "CRASH_INTO_HEAVY_EQUIPMENT_TRUCK";
}

std::string Description(std::string_view targetType, int score, ChallengeType type, bool plus, bool crashNote) {
    std::string text =
        fmt::format("{} <color=white>{}{}{}</color> {}", ChallengeManager::ChallengeActionStr(targetType),
                    FormatNumber(score), plus ? "+" : "", ChallengeManager::ChallengePostfix(targetType),
                    ChallengeManager::ChallengeUnitStr(targetType, score));
    const bool allowed =
        type != ChallengeType::Regular && type != ChallengeType::Fugitive && !IsCrashTarget(targetType);
    if (crashNote && allowed) text += " (crashing allowed)";
    return text;
}

std::string_view SubheaderFor(ChallengeType type) {
    switch (type) {
        case ChallengeType::Score: return "Score Challenge";
        case ChallengeType::Fugitive: return "Fugitive Challenge";
        case ChallengeType::Survivor: return "Survivor Challenge";
        case ChallengeType::Player: return "Player Challenge";
        case ChallengeType::Tutorial: return "Tutorial";
        default: return "Challenge";
    }
}

/// Asks once for each kind: from then on a tap starts the video at once.
bool HasExplainedRewardVideos(int kind) {
    const std::string key = kind == 0 ? "ShownRewardedVideoDialog" : "ShownRewardedVideoInfiniteBoostsDialog";
    const bool explained = PlayerPrefsx::GetIntSimple(key, 0) == 1;
    PlayerPrefsx::SetIntSimple(key, 1);
    return explained;
}

/// Pays at once and saves, so that what the player has been shown is never lost nor paid twice, however the pin's
/// animation ends.
void Pay(const std::optional<StoreItemContainer>& reward) {
    if (!reward || !reward->IsValid()) return;
    StoreManager::i()->GiveItem(reward);
    PlayerDataManager::i()->SavePlayer(true);
}

}  // namespace

void WorldMapPinUI::OnCreate() {
    Answer("WatchVideoEvent", &WorldMapPinUI::WatchVideoEvent);
    Answer("WatchVideo2Event", &WorldMapPinUI::WatchVideo2Event);
    Answer("HideDialogEvent", &WorldMapPinUI::HideDialogEvent);
    bodyStartPos_ = bodyGroup->AnchoredPosition();
    buttonStartPos_ = RectTransform::Of(pinButton->Owner()).AnchoredPosition();
    Owner().SetChildrenActive(false);
}

void WorldMapPinUI::OnDisable() {
    PlaceBody(bodyStartPos_);
    mapBobber->SetEnabled(true);
    if (worldMapPinItem_) SetGroupAlpha(1);
    glowShowPinIcon->SetEnabled(false);
    glowShowPinIcon->color = kClearWhite;
}

Ref<WorldMapPinHeaderUI> WorldMapPinUI::ActiveGroup() const {
    if (!worldMapPinItem_) return nullptr;
    switch (worldMapPinItem_->type) {
        case Type::Challenge:
        case Type::PvP: return challengeBodyGroup;
        case Type::MultiRunChallenge: return multiRunBodyGroup;
        case Type::Event: return eventBodyGroup;
        case Type::Reward:
        case Type::OptionalVideoReward:
        case Type::OptionalInfiniteBoostsReward: return rewardBoxBodyGroup;
        case Type::ChallengePathUpcoming: return challengePathUpcomingGroup;
        case Type::ChallengePathReward: return challengePathRewardGroup;
        default: return regularBodyGroup;
    }
}

void WorldMapPinUI::SetGroupAlpha(float alpha) {
    const Ref<WorldMapPinHeaderUI> group = ActiveGroup();
    if (!group) return;
    if (group->bodyIcon) group->bodyIcon->color = {1, 1, 1, alpha};
    if (group->background) group->background->color.a = alpha;
}

void WorldMapPinUI::SetHeaders(std::initializer_list<WorldMapPinHeaderUI*> groups, std::string_view text) {
    for (WorldMapPinHeaderUI* group : groups) {
        if (group && group->headerText) group->headerText->SetText(text);
    }
    popup->headerText->SetText(text);
    popup->titleText->SetText(text);
}

void WorldMapPinUI::SetIcons(std::optional<ChallengeType> ct) {
    const SpritePtr sprite = WorldMapUI::i()->SpriteForType(worldMapPinItem_->type, ct);
    for (const Ref<CanvasImage>& image : iconImages) image->SetSprite(sprite);
}

void WorldMapPinUI::SetChallengeTexts(const ChallengeInfo& c) {
    const ChallengeType type = c.challengeType;
    popup->subheaderText->SetText(SubheaderFor(type));
    if (type == ChallengeType::Player) playerMatchBodyGroup->headerText->SetText(c.opponentName);
    if (c.key == "Tutorial-Basic") {
        popup->descriptionText->SetText(c.description);
    } else if (type == ChallengeType::MultiRun) {
        popup->subheaderText->Owner().SetActive(false);
        popup->descriptionText->SetText(Description(c.targetType, c.score, type, false, false));
    } else {
        const bool plus = type == ChallengeType::Score || type == ChallengeType::Player;
        popup->descriptionText->SetText(Description(c.targetType, c.score, type, plus, true));
    }
}

std::string WorldMapPinUI::EventTimeLeftText(double seconds) {
    const auto whole = static_cast<long long>(std::max(seconds, 0.0));
    const long long days = whole / 86400, hours = whole % 86400 / 3600, minutes = whole % 3600 / 60;
    if (days > 0) return fmt::format("{}d {}h {}m left", days, hours, minutes);
    if (hours > 0) return fmt::format("{}h {}m left", hours, minutes);
    if (minutes > 0) return fmt::format("{}m left", minutes);
    return "finished";
}

void WorldMapPinUI::SetPinItem(MapPin mapItem, Object& mapPointTrans) {
    worldMapPinItem_ = std::move(mapItem);
    const velo::WorldMapPinItem& pin = *worldMapPinItem_;
    popup->subheaderText->Owner().SetActive(true);
    if (weeklyLeaderboardTimeLeft) weeklyLeaderboardTimeLeft->Owner().SetActive(pin.type == Type::Event);
    // A pooled widget keeps nothing of the pin that it showed before.
    popup->subheaderText->SetText("");
    popup->descriptionText->SetText("");
    const auto allHeaders = {regularBodyGroup.Get(), arcadeBodyGroup.Get(), challengeBodyGroup.Get(),
                             multiRunBodyGroup.Get(), eventBodyGroup.Get()};
    std::string name = "World Map Pin (Reward)";
    switch (pin.type) {
        case Type::FreeRide:
            SetHeaders({regularBodyGroup.Get(), arcadeBodyGroup.Get()}, "Arcade");
            popup->subheaderText->SetText("Free Ride");
            SetIcons(std::nullopt);
            popup->descriptionText->SetText("Do your best in one run!");
            name = "World Map Pin (Arcade)";
            break;
        case Type::Challenge:
        case Type::MultiRunChallenge:
            SetHeaders(allHeaders, pin.challengeInfo->title);
            SetIcons(pin.challengeInfo->challengeType);
            SetChallengeTexts(*pin.challengeInfo);
            name = pin.type == Type::MultiRunChallenge ? "World Map Pin (MR Challenge)" : "World Map Pin (Challenge)";
            break;
        case Type::Event:
            SetHeaders(allHeaders, pin.eventInfo->title);
            for (WorldMapPinHeaderUI* group : allHeaders) group->bodyIcon->SetSprite(WorldMapUI::i()->eventSprite);
            popup->bodyIcon->SetSprite(WorldMapUI::i()->eventSprite);
            if (pin.eventInfo->challengeType == ChallengeType::Score) popup->subheaderText->SetText("Score Challenge");
            popup->descriptionText->SetText(Description(pin.eventInfo->targetType, pin.eventInfo->score,
                                                        pin.eventInfo->challengeType, false, true));
            if (weeklyLeaderboardTimeLeft) {
                const double left = pin.eventInfo->TimeLeft();
                weeklyLeaderboardTimeLeft->SetText(EventTimeLeftText(left));
                // Green while an hour or more is left, amber at the last.
                weeklyLeaderboardTimeLeft->color = left >= kSecondsAnHour ? Rgb(0xC5E405) : Rgb(0xE4A605);
            }
            name = "World Map Pin (Event)";
            break;
        case Type::PvP: {
            const std::string opponent = pin.playerChallengeInfo ? pin.playerChallengeInfo->playerName : "";
            playerMatchBodyGroup->bodyIcon->SetSprite(WorldMapUI::i()->SpriteForType(Type::PvP, ChallengeType::Player));
            // The head and the popup show the rival's mark, as the onboarding's rival does.
            SetIcons(ChallengeType::Player);
            popup->bodyIcon->SetSprite(WorldMapUI::i()->SpriteForType(Type::PvP, ChallengeType::Player));
            playerMatchBodyGroup->headerText->SetText(opponent);
            popup->headerText->SetText(opponent);
            popup->titleText->SetText(opponent);
            popup->subheaderText->SetText("Player Challenge");
            popup->descriptionText->SetText("Score more than " + opponent + "!");
            name = "World Map Pin (Player Challenge)";
            break;
        }
        case Type::OptionalVideoReward:
        case Type::OptionalInfiniteBoostsReward:
            SetIcons(std::nullopt);
            name = "World Map Pin (Video Reward)";
            break;
        case Type::ChallengePathCompleted: name = "World Map Pin (Path Completed)"; break;
        case Type::ChallengePathUpcoming:
            challengePathUpcomingGroup->bodyIcon->SetSprite(WorldMapUI::i()->SpriteForType(
                pin.type, pin.challengeInfo ? std::optional(pin.challengeInfo->challengeType) : std::nullopt));
            name = "World Map Pin (Path Upcoming)";
            break;
        case Type::Store: name = Owner().Name(); break;
        default: SetIcons(std::nullopt); break;
    }
    if (pin.OnPath()) name = "World Map Pin (" + pin.challengePathName + ")";
    pinDot->Set(pin.type != Type::ChallengePathCompleted);
    Owner().SetName(name);
    pinButton->Owner().SetName(name);
    mapPoint_ = mapPointTrans;
    rewardGroup->SetInfo(pin.reward);
    popupRewardGroup->SetInfo(pin.reward);
}

void WorldMapPinUI::Show() {
    StopRoutine("PulsePinHelper");
    Owner().SetActive(true);
    Owner().SetChildrenActive(true);
    popup->Hide();
    ShowPin();
    expanded_ = false;
    visible_ = true;
}

void WorldMapPinUI::ShowAsPlayerMatch(int stars) {
    glowPin->Owner().SetActive(true);
    playerMatchBodyGroup->Show();
    playerMatchSkillGroup->SetStars(stars);
    rewardGroup->Show();
}

void WorldMapPinUI::PrepareRestingLook() {
    if (visible_) return;
    Owner().SetChildrenActive(true);
    popup->Hide();
    ApplyRestingLook();
}

void WorldMapPinUI::ShowPin() {
    ApplyRestingLook();
    const velo::WorldMapPinItem& pin = *worldMapPinItem_;
    const bool multiRun = pin.challengeInfo && pin.challengeInfo->challengeType == ChallengeType::MultiRun;
    if ((pin.type == Type::Challenge || pin.type == Type::MultiRunChallenge) && multiRun && pin.IsCompleted())
        PulsePin();
}

void WorldMapPinUI::ApplyRestingLook() {
    pinState_ = PinState::Regular;
    lockImage->SetEnabled(false);
    for (const auto& group :
         {regularBodyGroup, arcadeBodyGroup, challengeBodyGroup, playerMatchBodyGroup, multiRunBodyGroup,
          eventBodyGroup, rewardBoxBodyGroup, challengePathRewardGroup, challengePathUpcomingGroup}) {
        group->Hide();
    }
    pinIcon->SetEnabled(true);
    glowPin->Owner().SetActive(false);
    glowShowPin->Owner().SetActive(true);
    glowShowPinIcon->SetEnabled(false);
    rewardGroup->Hide();
    popupRewardGroup->Hide();
    timerPinGroup->Hide();
    rewardedVideoPinGroup->Hide();
    checkmarkGroup->Hide();
    bodyGroup->Owner().SetActive(true);
    pinButton->interactable = true;

    const velo::WorldMapPinItem& pin = *worldMapPinItem_;
    switch (pin.type) {
        case Type::FreeRide: regularBodyGroup->Show(); break;
        case Type::Challenge:
        case Type::MultiRunChallenge: {
            const ChallengeInfo& c = *pin.challengeInfo;
            if (c.challengeType == ChallengeType::MultiRun) {
                float progress = PlayerDataManager::i()->GetChallengeMultiRunCompletionAmount(c.key);
                if (pin.IsCompleted()) progress = 1;
                multiRunBodyGroup->progressBarImage->SetFillAmount(Lerp(0.03f, 1.0f, progress));
                multiRunBodyGroup->Show();
                rewardGroup->Show();
                popup->SetProgress(progress);
                popup->SetClaimButton(progress >= 1);
            } else if (c.challengeType == ChallengeType::Player) {
                ShowAsPlayerMatch(c.opponentSkillLevel);
            } else {
                challengeBodyGroup->Show();
                rewardGroup->Show();
            }
            break;
        }
        case Type::PvP: ShowAsPlayerMatch(pin.playerChallengeInfo ? pin.playerChallengeInfo->skillLevel : 0); break;
        case Type::Event:
            timerPinGroup->Show(pin.eventInfo->endTimeUTC);
            eventBodyGroup->Show();
            rewardGroup->Show();
            break;
        case Type::Reward:
            rewardBoxBodyGroup->Show();
            rewardBoxBodyGroup->Owner().Child("Icon")->SetActive(true);
            rewardBoxBodyGroup->Owner().Child("Broken Icon")->SetActive(false);
            break;
        case Type::OptionalVideoReward:
        case Type::OptionalInfiniteBoostsReward: rewardedVideoPinGroup->Show(); break;
        case Type::ChallengePathCompleted:
            pinButton->interactable = false;
            bodyGroup->Owner().SetActive(false);
            checkmarkGroup->Show();
            break;
        case Type::ChallengePathUpcoming:
            pinButton->interactable = false;
            challengePathUpcomingGroup->Show();
            rewardGroup->Show();
            break;
        case Type::ChallengePathReward: {
            challengePathRewardGroup->Show();
            const bool won = pin.reward.has_value();
            pinButton->interactable = won;
            lockImage->SetEnabled(!won);
            const auto held = PlayerDataManager::i()->GetActiveChallengePath(pin.challengePathName);
            if (!won && held && !held->expirationTimeUTC.empty()) timerPinGroup->Show(held->expirationTimeUTC);
            break;
        }
        case Type::Store: break;
    }
}

void WorldMapPinUI::Hide() {
    StopAllRoutines();
    Owner().SetChildrenActive(false);
    Owner().SetActive(false);
    animating_ = false;
    isUsed_ = false;
    visible_ = false;
    offerOpen_ = false;
}

void WorldMapPinUI::AnimateIn() {
    if (visible_ || !Owner().ActiveInHierarchy()) return;
    Show();
    SetGroupAlpha(0);
    StartRoutine("MoveInHelper", MoveInHelper());
    StartRoutine("FadeBodyInHelper", FadeBodyInHelper());
    StartRoutine("ShowPinUpdateHelper", ShowPinUpdateHelper());
}

Routine WorldMapPinUI::MoveInHelper() {
    mapBobber->SetEnabled(false);
    UIManager::Play(&UIManager::pinShowClip);
    const Vec2 start{0, 50};
    for (float t = 0; t < kMoveInLength; t += Time::Delta()) {
        PlaceBody(Vec2{Vector3x::Berp(Vec3{start, 0}, Vec3{bodyStartPos_, 0}, t / kMoveInLength)});
        co_await NextFrame();
    }
    PlaceBody(bodyStartPos_);
    mapBobber->SetEnabled(true);
}

void WorldMapPinUI::PlaceBody(Vec2 position) {
    bodyGroup->SetAnchoredPosition(position);
    RectTransform::Of(pinButton->Owner()).SetAnchoredPosition(buttonStartPos_ + position - bodyStartPos_);
}

Routine WorldMapPinUI::FadeBodyInHelper() {
    for (float t = 0; t < kFadeInLength; t += Time::Delta()) {
        SetGroupAlpha(Mathfx::Berp(0, 1, t / kFadeInLength));
        co_await NextFrame();
    }
    SetGroupAlpha(1);
}

Routine WorldMapPinUI::ShowPinUpdateHelper() {
    glowShowPinIcon->SetEnabled(true);
    for (float t = 0; t < kMoveInLength; t += Time::Delta()) {
        const float b = Mathfx::Berp(0, 1, t / kMoveInLength);
        glowShowPin->Owner().SetLocalScale({b * 2, b * 2, 1});
        glowShowPinIcon->color = {kGlowColor.r, kGlowColor.g, kGlowColor.b, Lerp(0.1f, 0.0f, b)};
        co_await NextFrame();
    }
    glowShowPinIcon->SetEnabled(false);
    glowShowPinIcon->color = kClearWhite;
}

void WorldMapPinUI::PulsePin() {
    StopRoutine("PulsePinHelper");
    StartRoutine("PulsePinHelper", PulsePinHelper());
}

Routine WorldMapPinUI::PulsePinHelper() {
    co_await Seconds(3);
    for (;;) {
        glowShowPinIcon->SetEnabled(true);
        for (float t = 0; t < kPulseLength; t += Time::Delta()) {
            const float b = Mathfx::Berp(0, 1, t / kPulseLength);
            glowShowPin->Owner().SetLocalScale({b * 0.8f, b * 0.8f, 1});
            glowShowPinIcon->color = {kGlowColor.r, kGlowColor.g, kGlowColor.b, Lerp(1.0f, 0.0f, b)};
            co_await NextFrame();
        }
        co_await Seconds(1);
    }
}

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

void WorldMapPinUI::GetMapRewardedMysteryBox() {
    if (!worldMapPinItem_) return;
    const MapPin pin = worldMapPinItem_;
    const auto reward = StoreItemContainer::FromRewardItem(
        RewardInfoManager::i()->GetRewardInTable(RewardManager::i()->rewardedSilverMysteryBoxRewardTable));
    WorldMapManager::i()->RemoveReward(*pin);
    Hide();
    RewardManager::i()->RedeemRewardedMapBox(pin->type);
    MysteryBoxScreen::i()->Show(reward, MysteryBoxType::SilverPlus);
}

void WorldMapPinUI::GetInfiniteBoostsReward() {
    if (!worldMapPinItem_ || animating_) return;
    StartRoutine("GetInfiniteBoostRewardHelper", GetInfiniteBoostRewardHelper());
}

Routine WorldMapPinUI::GetInfiniteBoostRewardHelper() {
    const MapPin pin = worldMapPinItem_;
    BoostManager::i()->GiveInfiniteBoosts();
    WorldMapManager::i()->RemoveReward(*pin);
    RewardManager::i()->RedeemRewardedMapBox(pin->type);
    PlayerDataManager::i()->SavePlayer(true);
    rewardedVideoPinGroup->Hide();
    rewardBoxBodyGroup->Show();
    rewardBoxBodyGroup->Owner().Child("Icon")->SetActive(false);
    rewardBoxBodyGroup->Owner().Child("Broken Icon")->SetActive(true);
    UIManager::Play(&UIManager::redeemMysteryBoxClip);
    rewardGroup->SetInfo(StoreItemContainer(CurrencyType::Boosts, 1));
    rewardGroup->rewardText->SetText("∞");
    rewardGroup->Show();
    if (CurrencyParticles* burst = WorldMapUI::i()->infiniteBoostParticles.Get())
        burst->PlayAt(rewardGroup->Owner(), CurrencyManager::i()->boostsTexture, 0.5f);
    animating_ = true;
    co_await Seconds(2.2f);
    animating_ = false;
    Hide();
}

void WorldMapPinUI::GiveRewardAndHide() {
    if (animating_ || !worldMapPinItem_) return;
    if (pinState_ == PinState::Popup && expanded_) HidePopup();
    const MapPin pin = worldMapPinItem_;
    // Taken from the pin before it is paid, so that no second tap, pass or visit can pay it again.
    std::optional<StoreItemContainer> reward = std::exchange(pin->reward, std::nullopt);
    if (pin->type == Type::MultiRunChallenge) {
        PlayerSave& save = PlayerDataManager::i()->GetPlayer();
        save.CompleteChallenge(pin->challengeInfo->key, pin->challengeInfo->challengeType);
        save.SetUnlockLevel(save.UnlockLevel() + 1, GameSettings::Shipped()->maxItemUnlockLevel);
        WorldMapManager::i()->MarkPinsAsDirty(Type::MultiRunChallenge);
        WorldMapManager::i()->UpdateMap(false);
    }
    if (pin->type == Type::Challenge && pin->OnPath()) WorldMapUI::i()->StopUpdatingPins();
    Pay(reward);
    if (pin->type == Type::Challenge && pin->OnPath())
        WorldMapManager::i()->AdvanceChallengePath(pin->challengePathName, pin->challengePathPinNum);
    animating_ = true;
    StartRoutine("GiveRewardHelper", GiveRewardHelper(pin, std::move(reward)));
}

Routine WorldMapPinUI::GiveRewardHelper(MapPin pin, std::optional<StoreItemContainer> reward) {
    // Taken before the prize flies off, so that it flies as itself.
    // The tally shows the item's picture once it is taken; meanwhile its drawn one.
    if (reward && reward->storeItem) {
        StoreIconStudio::Prepare({reward->storeItem}, [row = rewardGroup, item = reward->storeItem] {
            if (row && row->RewardItem() && row->RewardItem()->storeItem == item) row->SetInfo(row->RewardItem());
        });
    }
    rewardGroup->SetInfo(reward);
    rewardGroup->Show();
    if (pin->type == Type::PvP || pin->type == Type::Challenge || pin->type == Type::MultiRunChallenge) {
        WorldMap::i()->ShowCompleteParticles(mapPoint_->Position());
        WorldMap::i()->completeChallengeCrumb.Play();
    }
    co_await Seconds(0.4f);
    if (reward && reward->IsValid()) {
        PlayPayOutParticles(*reward);
        co_await Seconds(2.2f);
        UIManager::Play(&UIManager::pinCompletedClip);
    }
    animating_ = false;
    if (pin->type == Type::Challenge && pin->OnPath()) {
        WorldMapManager::i()->UpdateMap(false);
        WorldMapUI::i()->UpdateMap(false);
    } else {
        Hide();
    }
}

void WorldMapPinUI::PlayPayOutParticles(const StoreItemContainer& reward) {
    CurrencyParticles* burst = WorldMapUI::i()->currencyParticles.Get();
    if (!burst) return;
    Object& target = rewardGroup->Owner();
    if (!reward.IsCurrencyReward()) {
        const StoreIcons* icons = StoreManager::i()->storeIcons.get();
        const SpritePtr icon = icons && reward.storeItem ? icons->GetSpriteNamed(reward.storeItem->key) : nullptr;
        if (icon) burst->PlayAt(target, icon->Picture());
        return;
    }
    burst->PlayAt(target, reward.currencyType, reward.currencyAmount);
    CurrencyUI::i()->Show(reward.currencyType == CurrencyType::EngineParts ? CurrencyUI::ScreenType::EngineParts
                                                                           : CurrencyUI::ScreenType::Basic);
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
