#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Sprite.h"
#include "game/frame/SingletonScript.h"
#include "game/store/StoreItemContainer.h"

namespace velo {

class CanvasImage;
class Label;
class RewardGroup;

/// The look of a reward box. The values are stored.
enum class MysteryBoxType { WorldMap = 0, Regular = 1, Silver = 2, SilverPlus = 3, Gold = 4 };

/// A reward box won on the map: it shakes, breaks open on its prize, and pays it. The prize is paid exactly once, even
/// when the screen goes before the box has opened.
class MysteryBoxScreen : public SingletonScript<MysteryBoxScreen> {
public:
    static constexpr int kFallbackGasCaps = 50;

    Ref<Object> doneButton;
    Ref<Object> rewardItem;  ///< The frame of an item prize.
    Ref<CanvasImage> prizeImage;
    Ref<RewardGroup> rewardGroup;  ///< The row of a currency prize.
    Ref<Object> rewardGroupRect;   ///< Grown in at the reveal.
    Ref<Object> boxRect;           ///< Shaken.
    Ref<CanvasImage> boxImage, brokenBoxImage, sunburstImage;
    Ref<Object> youGotHeaderImage;
    Ref<Label> subheaderText;
    SpritePtr worldMapBoxSprite, silverBoxSprite, goldBoxSprite;
    /// The same boxes broken open, in the same colours.
    SpritePtr worldMapBrokenSprite, silverBrokenSprite, goldBrokenSprite;
    AudioClipPtr showBoxClip, openBoxClip, cheerClip;

    void Show(const std::optional<StoreItemContainer>& reward, MysteryBoxType boxType);
    void Hide();
    bool IsVisible() const { return visible_; }
    void DonePressed();
    /// Names an item prize.
    static std::string SubheaderText(const StoreItemInfo& item);

    /// The prize is drawn and not yet paid.
    bool Paying() const { return unpaid_.has_value(); }

private:
    void OnCreate() override;
    /// A box that goes with its scene, or with the game, before it has opened still pays.
    void OnDisable() override { PayOut(); }

    Routine AnimateHelper();
    Routine ShakeUp();
    Routine GrowHelper();
    void Reveal();
    void PayOut();

    bool visible_ = false;
    std::optional<StoreItemContainer> reward_;
    std::optional<StoreItemContainer> unpaid_;
    Vec2 boxStartPos_{};
    Vec3 prizeImageStartScale_{1};
};

}  // namespace velo
