#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "game/frame/Script.h"
#include "game/store/StoreItemContainer.h"

namespace velo {

class CanvasImage;
class Label;

/// A row with a currency's icon and an amount, or an item's picture and name. It begins hidden.
class RewardGroup : public Script {
public:
    Ref<Label> rewardText;
    Ref<CanvasImage> rewardIcon;

    /// Neither an amount of a currency nor an item reads "???".
    void SetInfo(std::optional<StoreItemContainer> r);
    const std::optional<StoreItemContainer>& RewardItem() const { return rewardItem_; }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsVisible() const { return visible_; }

private:
    void OnCreate() override;

    void SetShown(bool shown);

    std::optional<StoreItemContainer> rewardItem_;
    bool visible_ = false;
    Color currencyTint_{1, 1, 1, 1};  ///< The icon's colour as built, for a currency's icon.
};

}  // namespace velo
