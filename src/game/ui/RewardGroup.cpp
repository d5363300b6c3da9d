#include "game/ui/RewardGroup.h"

#include "engine/core/Strings.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "game/store/RewardManager.h"

namespace velo {

void RewardGroup::SetInfo(std::optional<StoreItemContainer> r) {
    rewardItem_ = std::move(r);
    if (!rewardItem_) return rewardText->SetText("???");
    rewardIcon->SetSprite(RewardManager::i()->SpriteForCurrency(rewardItem_->currencyType));
    rewardText->SetText(rewardItem_->IsCurrencyReward() ? FormatNumber(rewardItem_->currencyAmount) : "???");
}

void RewardGroup::SetShown(bool shown) {
    Owner().SetChildrenActive(shown);
    visible_ = shown;
}

}  // namespace velo
