#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Shapes.h"
#include "game/frame/Script.h"
#include "game/map/WorldMapPinItem.h"
#include "game/scoring/ChallengeType.h"

namespace velo {

class Button;
class CanvasGroup;
class CanvasImage;
class Dialog;
class RectTransform;
class RewardGroup;
class SkillGroup;
class Label;
class MapBobber;
class PinPopupPlacer;
class CheckmarkPinGroup;
class RewardedVideoPinGroup;
class TimerPinGroup;
class WorldMapPinDot;
class WorldMapPinHeaderUI;
class WorldMapPinPopup;

/// One pooled pin of the map: its head on a map point, what it shows of itself, its popup, and what it does when it
/// is tapped or finished. It pays each reward once.
class WorldMapPinUI : public Script {
public:
    enum class PinState { Regular = 0, Popup = 1 };

    /// With true when its popup opens, false when it closes.
    static inline Event<WorldMapPinUI&, bool> popUpOpenOrCloseEvent;

    Ref<WorldMapPinHeaderUI> regularBodyGroup, arcadeBodyGroup, challengeBodyGroup, playerMatchBodyGroup,
        multiRunBodyGroup, eventBodyGroup, rewardBoxBodyGroup, challengePathRewardGroup, challengePathUpcomingGroup;
    Ref<WorldMapPinPopup> popup;
    std::vector<Ref<CanvasImage>> iconImages;
    Ref<RectTransform> bodyGroup, rect, glowPin, glowShowPin;
    Ref<CanvasImage> pinIcon, glowShowPinIcon, lockImage;
    /// What stands in the head's place: the tick of a won step, the video box's own disc.
    Ref<CanvasImage> checkmarkDisc, videoBoxHead;
    Ref<Label> videoBoxBadge;
    Ref<SkillGroup> playerMatchSkillGroup;
    Ref<Button> pinButton;
    Ref<RewardGroup> rewardGroup, popupRewardGroup;
    Ref<Label> weeklyLeaderboardTimeLeft;  ///< In the popup of an event pin.
    Ref<RewardedVideoPinGroup> rewardedVideoPinGroup;
    Ref<TimerPinGroup> timerPinGroup;
    Ref<CheckmarkPinGroup> checkmarkGroup;
    Ref<WorldMapPinDot> pinDot;
    Ref<MapBobber> mapBobber;
    Ref<PinPopupPlacer> popupPlacer;
    /// Its captions, tags and clocks, each of which fades where it comes under what stands over the map, rather than
    /// be read through or under it.
    std::vector<Ref<CanvasGroup>> captionGroups;

    bool IsUsed() const { return isUsed_; }
    void SetUsed(bool used) { isUsed_ = used; }
    bool Visible() const { return visible_; }
    bool IsAnimating() const { return animating_; }
    /// A video box's question is on the screen.
    bool OfferOpen() const { return offerOpen_; }
    const MapPin& WorldMapPinItem() const { return worldMapPinItem_; }
    Ref<Object> MapPoint() const { return mapPoint_; }

    /// "2d 4h 10m left", "4h 10m left", "10m left" or "finished".
    static std::string EventTimeLeftText(double seconds);
    RectTransform* Rect() const { return rect.Get(); }

    void SetPinItem(MapPin mapItem, Object& mapPointTrans);
    void Show();
    /// Gives a pin that is not shown yet the look that it will rest in, so that the view can be laid out around it.
    void PrepareRestingLook();
    void Hide();
    void AnimateIn();
    void PulsePin();
    void ShowPopup();
    void HidePopup();
    void GiveRewardAndHide();
    /// Lets the touch area, larger than the head, take a tap only while the pin is seen: at an edge it may reach past
    /// what is seen, and a tap there meets the land.
    void TakeTapsWhileSeen();
    /// Whether something drawn of the pin, its head or a caption, is on the screen. An open popup hides the captions,
    /// and the head is then all that is seen of the pin: the popup lives as long as the pin takes the tap that closes
    /// it.
    bool SeenOnTheScreen() const;
    /// Fades each caption as it comes under one of those rectangles, as fractions of the screen, from `reach` pixels
    /// before it to as far under it.
    void FadeBeside(std::span<const velo::Rect> covers, float reach);
    /// Where its open popup stands on the screen; none while it is closed.
    std::optional<velo::Rect> PopupRect() const;

    // Buttons and dialogs.
    void PlayPressed();
    void ClaimPressed();
    void WatchVideoEvent(Dialog& dialog);
    void WatchVideo2Event(Dialog& dialog);
    void HideDialogEvent(Dialog& dialog);

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<WorldMapPinHeaderUI> ActiveGroup() const;
    void SetHeaders(std::initializer_list<WorldMapPinHeaderUI*> groups, std::string_view text);
    void SetIcons(std::optional<ChallengeType> ct);
    void SetChallengeTexts(const ChallengeInfo& c);
    /// Where a pin pays out: a burst of the currency, or of the item's picture.
    void PlayPayOutParticles(const StoreItemContainer& reward);
    /// Places an open popup, and brings the map round where it cannot be whole on the screen as the pin stands.
    void KeepPopupOnScreen();
    void SetGroupAlpha(float alpha);
    void ShowPin();
    /// What `ShowPin` shows and hides, and nothing that runs.
    void ApplyRestingLook();
    void ShowAsPlayerMatch(int stars);
    void ShowRewardedVideo(int kind);
    void GetMapRewardedMysteryBox();
    void GetInfiniteBoostsReward();

    Routine MoveInHelper();
    /// Sets where the body stands, and the pin's touch area with it, so that a tap on the head or caption as it
    /// comes in reaches the pin.
    void PlaceBody(Vec2 position);
    Routine FadeBodyInHelper();
    /// The glow grows from nothing to `size` over `seconds`, fading from `startAlpha` to clear.
    Routine GlowOnce(float seconds, float size, float startAlpha);
    Routine ShowPinUpdateHelper();
    Routine PulsePinHelper();
    Routine GiveRewardHelper(MapPin pin, std::optional<StoreItemContainer> reward);
    Routine GetInfiniteBoostRewardHelper();

    PinState pinState_ = PinState::Regular;
    MapPin worldMapPinItem_;
    Ref<Object> mapPoint_;
    Vec2 bodyStartPos_, buttonStartPos_;
    bool isUsed_ = false, visible_ = false, expanded_ = false, animating_ = false, offerOpen_ = false;
};

}  // namespace velo
