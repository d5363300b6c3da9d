#pragma once

#include <optional>
#include <string>

#include "game/scoring/RewardTableInfo.h"
#include "game/scoring/StoreItemInfo.h"
#include "game/store/CurrencyType.h"

namespace velo {

/// A reward or a price: one item of the catalogue, an amount of one currency, or (not valid) neither.
class StoreItemContainer {
public:
    static constexpr int kNoAmount = -1;

    StoreItemContainer() = default;
    explicit StoreItemContainer(StoreItem item) : storeItem(std::move(item)) {}
    StoreItemContainer(CurrencyType type, int amount) : currencyAmount(amount), currencyType(type) {}

    /// An item's key; an amount and a currency, as "20:GasCaps"; or anything and then tags, as "1:helmet:rare", which
    /// draws an item that the player can still earn, or 50 gas caps when none is left.
    static StoreItemContainer FromRewardStr(std::string_view rewardItemStr);
    static std::optional<StoreItemContainer> FromRewardItem(const std::optional<RewardItemInfo>& reward);
    /// A draw from the table; nothing when it is missing.
    static std::optional<StoreItemContainer> FromRewardTable(std::string_view rewardTableStr);
    /// The price that is shown: the first there is of keys, engine parts and gas caps. Nothing for no item.
    static std::optional<StoreItemContainer> CostForItem(const StoreItem& item);

    /// `a` is an item and `b` the same one, or `a` is an amount and `b` has its currency. Amounts are not compared, and
    /// an item's currency counts as gas caps.
    static bool Compare(const std::optional<StoreItemContainer>& a, const std::optional<StoreItemContainer>& b);
    /// The word in reward texts.
    static std::string CurrencyStr(CurrencyType type);
    static std::string CurrencyToDisplayStr(CurrencyType type);

    bool IsValid() const { return storeItem || IsCurrencyReward(); }
    bool IsCurrencyReward() const { return currencyAmount != kNoAmount; }
    /// For display and logs: an item's does not parse back.
    std::string ToString() const;

    StoreItem storeItem;
    int currencyAmount = kNoAmount;
    CurrencyType currencyType = CurrencyType::GasCaps;
};

}  // namespace velo
