/*
 * Turns reward texts, table draws and catalogue prices into one value that holds an item or an
 * amount of currency. A table draw is reduced to its raw text and read by FromRewardStr like any
 * other. That function asks the store manager for an item when the text holds tags, while the
 * store manager calls back here to draw from tables.
 */
#include "game/store/StoreItemContainer.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/persistence/Cloud.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/StoreManager.h"

namespace velo {
namespace {

using enum CurrencyType;

constexpr int kGasCapsInsteadOfItem = 50;

}  // namespace

StoreItemContainer StoreItemContainer::FromRewardStr(std::string_view rewardItemStr) {
    const std::vector<std::string> fields = Split(rewardItemStr, ':');
    if (fields.size() == 1) return StoreItemContainer(StoreInfoManager::i()->ItemForName(rewardItemStr));

    // Only the second field is compared, so "20:keys" gives 20 keys, and a currency word there is
    // never taken as a tag.
    for (const CurrencyType type : {GasCaps, Keys, EngineParts, Boosts}) {
        if (EqualsIgnoreCase(fields[1], CurrencyStr(type))) return {type, CVN::Cloud::ParseInt(fields[0])};
    }
    // The first field is dropped, so "1:helmet:rare" asks for the tags "helmet" and "rare", and a
    // larger number would not give more items.
    const StoreItem item = StoreManager::i()->EarnableItemForTags({fields.begin() + 1, fields.end()});
    return item ? StoreItemContainer(item) : StoreItemContainer(GasCaps, kGasCapsInsteadOfItem);
}

std::optional<StoreItemContainer> StoreItemContainer::FromRewardItem(const std::optional<RewardItemInfo>& reward) {
    if (!reward) return std::nullopt;
    return FromRewardStr(reward->rawString);
}

std::optional<StoreItemContainer> StoreItemContainer::FromRewardTable(std::string_view rewardTableStr) {
    return FromRewardItem(RewardInfoManager::i()->GetRewardInTable(rewardTableStr));
}

std::optional<StoreItemContainer> StoreItemContainer::CostForItem(const StoreItem& item) {
    if (!item) return std::nullopt;
    if (item->keys > 0) return StoreItemContainer(Keys, item->keys);
    if (item->engineParts > 0) return StoreItemContainer(EngineParts, item->engineParts);
    // A negative price is raised to 0; left at -1 it would equal kNoAmount, and the container
    // would count as not valid.
    return StoreItemContainer(GasCaps, std::max(item->gasCaps, 0));
}

bool StoreItemContainer::Compare(const std::optional<StoreItemContainer>& a,
                                 const std::optional<StoreItemContainer>& b) {
    if (!a || !b) return false;
    // The test for null keeps two containers without items from matching as the same item. By
    // currency, 5 keys match 20 keys.
    return (a->storeItem && a->storeItem == b->storeItem) ||
           (a->IsCurrencyReward() && a->currencyType == b->currencyType);
}

std::string StoreItemContainer::CurrencyStr(CurrencyType type) {
    switch (type) {
        case Boosts: return "boosts";
        case Keys: return "keys";
        case EngineParts: return "engineparts";
        default: return "gascaps";
    }
}

std::string StoreItemContainer::CurrencyToDisplayStr(CurrencyType type) {
    switch (type) {
        case GasCaps: return "Gas Caps";
        case Keys: return "Keys";
        case EngineParts: return "Engine Parts";
        default: return "Unknown";
    }
}

std::string StoreItemContainer::ToString() const {
    if (storeItem) return "1:" + storeItem->key;
    return IsCurrencyReward() ? fmt::format("{}:{}", currencyAmount, CurrencyStr(currencyType)) : "";
}

}  // namespace velo
