#pragma once

#include <optional>

#include "game/frame/Script.h"
#include "game/store/StoreItemContainer.h"

namespace velo {

class CanvasImage;
class Label;

/// A row with a currency's icon and an amount. It begins hidden.
class RewardGroup : public Script {
public:
    Ref<Label> rewardText;
    Ref<CanvasImage> rewardIcon;

    /// Anything but an amount of a currency reads "???".
    void SetInfo(std::optional<StoreItemContainer> r);
    const std::optional<StoreItemContainer>& RewardItem() const { return rewardItem_; }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsVisible() const { return visible_; }

private:
    void OnCreate() override { Hide(); }

    void SetShown(bool shown);

    std::optional<StoreItemContainer> rewardItem_;
    bool visible_ = false;
};

}  // namespace velo
