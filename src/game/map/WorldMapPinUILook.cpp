// What a pin shows of itself while its popup is closed, and how it comes in, fades in and pulses.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Mathfx.h"
#include "game/frame/Vectorx.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapPinUI.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/EventInfo.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/SkillGroup.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

using Type = WorldMapPinItemType;

constexpr Color kGlowColor = Rgb(0xFFE44B);
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr float kMoveInLength = 0.8f, kFadeInLength = 1, kPulseLength = 4;

}  // namespace

// Leaves the pin as its arrival would have ended. If the object is switched off partway through
// MoveInHelper or FadeBodyInHelper, the body may be off its place, the bobber disabled and the
// group half clear, and that would still show at the next use.
void WorldMapPinUI::OnDisable() {
    PlaceBody(bodyStartPos_);
    mapBobber->SetEnabled(true);
    if (worldMapPinItem_) SetGroupAlpha(1);
    glowShowPinIcon->SetEnabled(false);
    glowShowPinIcon->color = kClearWhite;
}

// Picks the group that SetGroupAlpha fades, by the item's type alone. Types without a case, such
// as FreeRide and Store, get the regular group, and a pin without an item gets null.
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

void WorldMapPinUI::ShowAsPlayerMatch(int stars) {
    glowPin->Owner().SetActive(true);
    playerMatchBodyGroup->Show();
    playerMatchSkillGroup->SetStars(stars);
    rewardGroup->Show();
}

// Needs an item, since ApplyRestingLook dereferences it unchecked. Activating the children has to
// come first: the two calls after it then switch off what should not show.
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

// Resets the parts first and then turns on what the item's type calls for, so that nothing stays
// over from an earlier item or an opened popup. A part newly shown in one case needs its reset
// above the switch. The types that read challengeInfo or eventInfo must have it set.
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
                // A completed pin counts as full whatever amount is saved. The bar keeps a sliver
                // even at the start: progress 0 fills 0.03 and 0.5 fills 0.515, while the popup
                // gets the plain figure and its claim button from 1 on.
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
            // Opening a box swaps these two icons, so both are set back here for the next box this
            // widget shows.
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
            // Whether the reward is there decides if the pin is won. Without it the pin is locked,
            // takes no tap, and shows a timer when the path is held and has an expiry time.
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

void WorldMapPinUI::AnimateIn() {
    if (visible_ || !Owner().ActiveInHierarchy()) return;
    Show();
    // Made clear before the routines start, so that the body is not seen at full strength ahead of
    // its fade.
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
    // The ratio stays below 1 inside the loop, so this line is what puts the body exactly on its
    // resting place.
    PlaceBody(bodyStartPos_);
    mapBobber->SetEnabled(true);
}

// Moves the button by the same offset as the body, so that the touch area follows the picture.
// With bodyStartPos_ at (0, 10), a position of (0, 50) puts the button 40 above buttonStartPos_.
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

// As b goes from 0 to 1 the glow grows to the given size and its alpha falls from startAlpha to 0:
// with size 2 and startAlpha 0.1, b at 0.5 gives scale 1 and alpha 0.05. The icon stays enabled at
// the end, so the caller clears it or starts another glow.
Routine WorldMapPinUI::GlowOnce(float seconds, float size, float startAlpha) {
    glowShowPinIcon->SetEnabled(true);
    for (float t = 0; t < seconds; t += Time::Delta()) {
        const float b = Mathfx::Berp(0, 1, t / seconds);
        glowShowPin->Owner().SetLocalScale({b * size, b * size, 1});
        glowShowPinIcon->color = {kGlowColor.r, kGlowColor.g, kGlowColor.b, Lerp(startAlpha, 0.0f, b)};
        co_await NextFrame();
    }
}

Routine WorldMapPinUI::ShowPinUpdateHelper() {
    co_await GlowOnce(kMoveInLength, 2, 0.1f);
    glowShowPinIcon->SetEnabled(false);
    glowShowPinIcon->color = kClearWhite;
}

void WorldMapPinUI::PulsePin() {
    // ShowPin runs again each time the popup closes, so a loop already running is stopped first;
    // otherwise two would drive the same icon.
    StopRoutine("PulsePinHelper");
    StartRoutine("PulsePinHelper", PulsePinHelper());
}

Routine WorldMapPinUI::PulsePinHelper() {
    // Outlasts the arrival glow, which uses the same icon for 0.8 seconds, when both start
    // together. After that a pulse begins every 5 seconds, 4 of glow and 1 of rest, until the
    // routine is stopped.
    co_await Seconds(3);
    for (;;) {
        co_await GlowOnce(kPulseLength, 0.8f, 1);
        co_await Seconds(1);
    }
}

void WorldMapPinUI::FadeBeside(std::span<const velo::Rect> covers, float reach) {
    for (const Ref<CanvasGroup>& caption : captionGroups) {
        if (caption && caption->Owner().ActiveInHierarchy())
            caption->SetAlpha(ShownBeside(ScreenFraction(RectTransform::Of(caption->Owner())), covers, reach));
    }
}

std::optional<velo::Rect> WorldMapPinUI::PopupRect() const {
    if (!expanded_ || !popup || !popup->Owner().ActiveInHierarchy()) return std::nullopt;
    return ScreenFraction(RectTransform::Of(popup->Owner()));
}

}  // namespace velo
