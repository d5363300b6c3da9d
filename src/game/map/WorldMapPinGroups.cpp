/*
 * Works the parts inside a pin: which pieces of the popup show for each pin type, how wide the
 * popup's title may grow, two countdowns, the dot and the bobbing. Both countdowns take the same
 * path: `Show` stores an end time, `OnStep` writes what is left while the parent pin is visible,
 * and at zero the end is cleared, the pin hidden and its item handed to `WorldMapManager` for
 * removal. The timer group counts in UTC and the video box in local time, so the two ends must not
 * be mixed.
 */
#include "game/map/WorldMapPinGroups.h"

#include <fmt/format.h>

#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/DateTimex.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinUI.h"
#include "game/persistence/TimestampManager.h"
#include "game/ui/RewardGroup.h"
#include "platform/system/Clock.h"

namespace velo {
namespace {

struct Remaining {
    int days, hours, minutes, seconds;
};

// Drops the fraction and clamps a past end to zero, so a count reads zero from its last second on.
// 93784.9 becomes 93784, which is 1 day, 2 hours, 3 minutes and 4 seconds.
Remaining Split(double seconds) {
    const auto whole = static_cast<int64_t>(std::max(0.0, seconds));
    return {static_cast<int>(whole / 86400), static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60),
            static_cast<int>(whole % 60)};
}

}  // namespace

// A multi-run challenge has a claim button and a progress bar in place of the play button. The
// free ride has a plain header text in place of the row with title and reward.
void WorldMapPinPopup::Show(WorldMapPinItemType pinItemType) {
    const bool multiRun = pinItemType == WorldMapPinItemType::MultiRunChallenge;
    const bool freeRide = pinItemType == WorldMapPinItemType::FreeRide;
    Owner().SetActive(true);
    if (headerRewardGroup) headerRewardGroup->Owner().SetLocalScale(Vec3{multiRun ? 1 : 1.2f});
    playButton->Owner().SetActive(!multiRun);
    claimButton->Owner().SetActive(multiRun);
    multiRunProgressGO->SetActive(multiRun);
    headerText->SetEnabled(freeRide);
    headerLayoutGroup->SetActive(!freeRide);
}

void WorldMapPinPopup::OnLateFrame() {
    if (!titleText || !headerLayoutGroup || !headerLayoutGroup->ActiveSelf()) return;
    // Canvas units between the title and the reward, or the row's right edge.
    constexpr float kGap = 12;
    Object& row = *headerLayoutGroup;
    const Rect bounds = RectTransform::Of(row).LocalRect();
    // Everything is measured in the row's own space. `end` starts at the right edge and moves left
    // to the leftmost corner of any active part of the reward, less the gap; going through world
    // corners counts the reward's scale of 1.2 too.
    float end = bounds.Max().x - kGap;
    if (headerRewardGroup && headerRewardGroup->IsVisible()) {
        // Where its icon and figure stand this frame, not where they stood at the last.
        if (const Ref<LayoutGroup> layout = headerRewardGroup->Owner().Get<LayoutGroup>()) layout->Arrange();
        for (Object* part : headerRewardGroup->Owner().Children()) {
            if (!part->ActiveSelf()) continue;
            for (const Vec3& corner : RectTransform::Of(*part).WorldCorners())
                end = std::min(end, row.InverseTransformPoint(corner).x - kGap);
        }
    }
    RectTransform& title = RectTransform::Of(titleText->Owner());
    const Vec2 low = title.AnchoredPosition() - title.SizeDelta() * title.Pivot();
    // The right side is an offset from the row's right edge, while the left side and height stay
    // as they are. With the edge at 200 and the reward starting at 150, `end` is 138 and the
    // offset -62.
    const Vec2 high{end - bounds.Max().x, low.y + title.SizeDelta().y};
    // A difference of half a unit or less is ignored, so a settled title is not set again each
    // frame.
    if (std::abs(high.x - (low.x + title.SizeDelta().x)) > 0.5f) title.SetOffsets(low, high);
}

void WorldMapPinPopup::SetProgress(float progress) { multiRunPopupProgressBarImage->SetFillAmount(progress); }

void WorldMapPinPopup::SetClaimButton(bool enabled) { claimButton->interactable = enabled; }

void TimerPinGroup::OnCreate() {
    parentPin_ = Owner().GetInParent<WorldMapPinUI>();
    Hide();
}

void TimerPinGroup::Hide() {
    // Without an end `OnStep` returns at once, so a hidden group can't expire its pin.
    eventEndDateTime_.reset();
    Owner().SetChildrenActive(false);
}

void TimerPinGroup::Show(const std::string& endTime) {
    eventEndDateTime_ = endTime.empty() ? std::nullopt : DateTime::Parse(endTime);
    Owner().SetChildrenActive(true);
}

void TimerPinGroup::OnStep() {
    // An end that passes while the pin is not visible is acted on only once it is visible again.
    if (!parentPin_ || !parentPin_->Visible() || !eventEndDateTime_) return;
    const Remaining left = Split(eventEndDateTime_->SecondsSince(Clock::UtcNow()));
    // Seconds are left out while a day or more remains: "1d 2h 3m ", then "2h 3m 4s", then "3m
    // 4s".
    timerText->SetText(left.days > 0 ? fmt::format("{}d {}h {}m ", left.days, left.hours, left.minutes)
                                     : fmt::format("{}{}m {}s", left.hours > 0 ? fmt::format("{}h ", left.hours) : "",
                                                   left.minutes, left.seconds));
    if (left.days == 0 && left.hours == 0 && left.minutes == 0 && left.seconds == 0) {
        // Cleared first, so that the expiry runs once.
        eventEndDateTime_.reset();
        // The pin is gone once its path or event has been taken away.
        const MapPin pin = parentPin_->WorldMapPinItem();
        // The local copy keeps the item alive through the manager's call, even if the manager
        // drops its own pointer or this widget is given another pin.
        parentPin_->Hide();
        if (pin) WorldMapManager::i()->PinTimerExpired(*pin);
    }
}

void RewardedVideoPinGroup::OnCreate() {
    parentPin_ = Owner().GetInParent<WorldMapPinUI>();
    Hide();
}

void RewardedVideoPinGroup::Hide() {
    rewardedVideoExpirationTimestamp_.reset();
    Owner().SetChildrenActive(false);
}

void RewardedVideoPinGroup::Show() {
    rewardedVideoExpirationTimestamp_ = TimestampManager::i()->DateTimeForTimeStamp("CurrentRewardedMapBox");
    Owner().SetChildrenActive(true);
}

void RewardedVideoPinGroup::OnStep() {
    if (!parentPin_ || !parentPin_->Visible() || !rewardedVideoExpirationTimestamp_) return;
    // While its offer is open, the box stays.
    if (parentPin_->OfferOpen()) return;
    // While the offer was open the count stood still as well. If the end passed meanwhile, the
    // clamp in `Split` gives zero and the box goes on the first step after the offer closes.
    const Remaining left = Split(rewardedVideoExpirationTimestamp_->SecondsSince(Clock::LocalNow()));
    // Days and hours are folded into minutes: 1 day, 2 hours and 3 minutes read as 1563m.
    const int minutes = left.days * 1440 + left.hours * 60 + left.minutes;
    timerText->SetText(fmt::format("{}m {}s", minutes, left.seconds));
    if (minutes == 0 && left.seconds == 0) {
        rewardedVideoExpirationTimestamp_.reset();
        const MapPin pin = parentPin_->WorldMapPinItem();
        parentPin_->Hide();
        if (pin) WorldMapManager::i()->RemoveReward(*pin);
    }
}

void WorldMapPinDot::Set(bool regular) { image->SetSprite(regular ? regularImage : grayImage); }

void MapBobber::OnCreate() { seed_ = Random().Int(0, 1000); }

// Overwrites the whole anchored position, with x at 0 and y between minus and plus `maxHeight`, so
// nothing else can place this object.
void MapBobber::OnFrame() {
    RectTransform::Of(Owner()).SetAnchoredPosition(
        {0, std::sin(Time::SinceSceneLoad() * 3 + static_cast<float>(seed_)) * maxHeight});
}

}  // namespace velo
