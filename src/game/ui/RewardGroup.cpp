#include "game/ui/RewardGroup.h"

#include "engine/core/Strings.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "game/store/RewardManager.h"
#include "game/store/StoreIcons.h"
#include "game/store/StoreManager.h"

namespace velo {

void RewardGroup::OnCreate() {
    // Kept before SetInfo can recolour the icon: an item turns it white, and a later currency
    // needs the built tint back.
    if (rewardIcon) currencyTint_ = rewardIcon->color;
    Hide();
}

void RewardGroup::SetInfo(std::optional<StoreItemContainer> r) {
    rewardItem_ = std::move(r);
    const StoreItem& item = rewardItem_ ? rewardItem_->storeItem : StoreItem();
    // Only the text changes here, and the icon stays as it was. Past this line a reward that is no
    // currency has an item, so `item` can be read freely.
    if (!rewardItem_ || (!rewardItem_->IsCurrencyReward() && !item)) return rewardText->SetText("???");
    if (rewardItem_->IsCurrencyReward()) {
        rewardIcon->color = currencyTint_;
        rewardIcon->SetSprite(RewardManager::i()->SpriteForCurrency(rewardItem_->currencyType));
        rewardText->SetText(FormatNumber(rewardItem_->currencyAmount));
        return;
    }
    // An item is shown as its own picture, in its own colours, and by its name.
    const StoreIcons* icons = StoreManager::Exists() ? StoreManager::i()->storeIcons.get() : nullptr;
    rewardIcon->color = Color{1, 1, 1, currencyTint_.a};
    if (icons) rewardIcon->SetSprite(icons->GetSpriteNamed(item->key));
    const std::string& name = item->displayTitle.empty() ? item->key : item->displayTitle;
    rewardText->SetText(name.empty() ? "???" : name);
}

void RewardGroup::SetShown(bool shown) {
    Owner().SetChildrenActive(shown);
    visible_ = shown;
}

}  // namespace velo
