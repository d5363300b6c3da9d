#pragma once

#include <optional>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/frame/Script.h"
#include "game/map/WorldMapPinItem.h"
#include "platform/system/DateTime.h"

namespace velo {

class Button;
class CanvasImage;
class Label;
class RewardGroup;
class WorldMapPinUI;

/// The parts of a pin. A group shows by activating its children, so that its own handlers keep running.

/// What a pin shows of itself while it is closed.
class WorldMapPinHeaderUI : public Script {
public:
    Ref<CanvasImage> bodyIcon, background, progressBarImage;
    Ref<Label> headerText;

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
};

/// What a pin tells of itself once tapped, with the way to ride it.
class WorldMapPinPopup : public Script {
public:
    Ref<CanvasImage> bodyIcon, multiRunPopupProgressBarImage;
    Ref<Label> headerText, subheaderText, descriptionText;
    Ref<Label> titleText;  ///< In the header row, for all but the free ride.
    Ref<Object> headerLayoutGroup, multiRunProgressGO;
    Ref<RewardGroup> headerRewardGroup;
    Ref<Button> playButton, claimButton;

    void Show(WorldMapPinItemType pinItemType);
    void Hide() { Owner().SetActive(false); }
    void SetProgress(float progress);
    void SetClaimButton(bool enabled);

private:
    /// Lets the title reach up to the reward beside it, however wide the popup and the reward's figure are.
    void OnLateFrame() override;
};

/// Counts down to a pin's end, and takes the pin away when it comes.
class TimerPinGroup : public Script {
public:
    Ref<Label> timerText;

    /// An end time that does not read as a date shows the group without a count.
    void Show(const std::string& endTime);
    void Hide();

private:
    void OnCreate() override;
    void OnStep() override;

    Ref<WorldMapPinUI> parentPin_;
    std::optional<DateTime> eventEndDateTime_;  ///< In UTC.
};

/// Counts down the life of a video box.
class RewardedVideoPinGroup : public Script {
public:
    Ref<Label> timerText;

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnStep() override;

    Ref<WorldMapPinUI> parentPin_;
    std::optional<DateTime> rewardedVideoExpirationTimestamp_;  ///< Local time.
};

/// The tick over a step of a path that has been won.
class CheckmarkPinGroup : public Script {
public:
    void Show() { Owner().SetChildrenActive(true); }
    void Hide() { Owner().SetChildrenActive(false); }
};

/// The mark on the ground where a pin stands: plain for a pin in play, hollow for a step that has been won.
class WorldMapPinDot : public Script {
public:
    Ref<CanvasImage> image;
    SpritePtr regularImage, grayImage;

    void Set(bool regular);
};

/// Bobs a pin's head, each pin in its own phase.
class MapBobber : public Script {
public:
    float maxHeight = 1.5f;

private:
    void OnCreate() override;
    void OnFrame() override;

    int seed_ = 0;
};

}  // namespace velo
