/*
 * Answers what the player can browse, own, afford and draw, and carries out purchases and gifts.
 * Queries start from the catalogue, filter it against the live save, and link parts to riders and
 * bikes through the roster's lists of keys. Purchases and gifts of items end in UnlockAndSave,
 * while amounts go to the currency and boost managers. A draw from a reward table goes through
 * StoreItemContainer, which may come back to EarnableItemForTags.
 */
#include "game/store/StoreManager.h"

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/rider/CharacterManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

using Type = StoreItemType;

constexpr int kGasCapsInsteadOfTable = 20;

PlayerSave& Save() { return PlayerDataManager::i()->GetPlayer(); }

// Riders and bikes also map to Motorcycle here. That does no harm in ParentForItem, since PartKeys
// has no list for those types, and OwnsParent answers for them before it asks.
Type ParentType(Type part) { return part == Type::Outfit || part == Type::Helmet ? Type::Character : Type::Motorcycle; }

// The span views a list that it does not own, so it must not outlive the roster's entry. A type
// that is not a part gives an empty span.
std::span<const std::string> PartKeys(Type part, const StoreItemInfo& parent) {
    const CharacterManager& roster = *CharacterManager::i();
    switch (part) {
        case Type::Outfit: return roster.GetCharacter(parent.key).outfits;
        case Type::Helmet: return roster.GetCharacter(parent.key).includeHelmets;
        case Type::PaintJob: return roster.GetBike(parent.key).paintJobs;
        case Type::Engine: return roster.GetBike(parent.key).engines;
        case Type::Wheels: return roster.GetBike(parent.key).wheels;
        default: return {};
    }
}

StoreItemList Sorted(StoreItemList items, std::optional<bool> forSale) {
    // This tests whether a filter was given, not its value: false still filters, and keeps the
    // items that are not for sale.
    if (forSale) std::erase_if(items, [forSale](const StoreItem& item) { return item->forSale != *forSale; });
    std::ranges::stable_sort(items, {}, &StoreItemInfo::displayOrder);
    return items;
}

// A part has no default parts of its own, so it yields an empty list and its unlock adds nothing
// more.
std::vector<std::string> DefaultParts(const StoreItemInfo& item) {
    const CharacterManager& roster = *CharacterManager::i();
    std::vector<std::string> keys;
    if (item.type == Type::Motorcycle) {
        for (const Type part : {Type::PaintJob, Type::Wheels, Type::Engine}) {
            keys.push_back(roster.DefaultItemForBike(item.key, part));
        }
    } else if (item.type == Type::Character) {
        for (const Type part : {Type::Outfit, Type::Helmet})
            keys.push_back(roster.DefaultItemForCharacter(item.key, part));
    }
    std::erase(keys, "");
    return keys;
}

// The key is unlocked on its own account, so it is kept even when the item is null. The default
// parts follow before the single save, which thus covers them too.
void UnlockAndSave(const std::string& key, const StoreItem& item) {
    Save().UnlockItem(key);
    if (item) Save().UnlockItems(DefaultParts(*item));
    PlayerDataManager::i()->SavePlayer(true);
}

}  // namespace

StoreItemList StoreManager::InventoryForCategory(Type type, std::optional<bool> forSale) const {
    return Sorted(StoreInfoManager::i()->GetAllOfType(type), forSale);
}

StoreItemList StoreManager::InventoryForParent(Type type, const StoreItem& parent, std::optional<bool> forSale) const {
    if (!parent) return InventoryForCategory(type, forSale);
    StoreItemList parts;
    for (const std::string& key : PartKeys(type, *parent)) {
        // A key that the roster lists but the catalogue has no item for is left out.
        if (StoreItem part = StoreInfoManager::i()->ItemForName(key)) parts.push_back(std::move(part));
    }
    return Sorted(std::move(parts), forSale);
}

StoreItem StoreManager::ParentForItem(const StoreItem& item) const {
    if (!item || item->type == Type::Helmet) return nullptr;
    const auto isItem = [&item](const std::string& key) { return EqualsIgnoreCase(key, item->key); };
    // Parents are tried in display order, so a part that two bikes share goes to the one shown
    // first.
    for (const StoreItem& parent : InventoryForCategory(ParentType(item->type))) {
        if (std::ranges::any_of(PartKeys(item->type, *parent), isItem)) return parent;
    }
    return nullptr;
}

StoreItemList StoreManager::Owned(Type type) const {
    StoreItemList items = StoreInfoManager::i()->GetAllOfType(type);
    std::erase_if(items, [](const StoreItem& item) { return !Save().HasUnlocked(item->key); });
    return items;
}

bool StoreManager::OwnsParent(const StoreItem& item) const {
    if (!item || item->type == Type::Character || item->type == Type::Motorcycle) return true;
    // One owned parent that lists the part is enough, whichever parent ParentForItem would name.
    return std::ranges::any_of(Owned(ParentType(item->type)), [&item](const StoreItem& parent) {
        return std::ranges::count(PartKeys(item->type, *parent), item->key) > 0;
    });
}

bool StoreManager::CanAffordItem(const StoreItemInfo& item) const {
    // Only the first positive price counts: an item at 2 engine parts and 500 gas caps is
    // affordable with 2 engine parts and no gas caps.
    if (item.engineParts > 0) return Save().EngineParts() >= item.engineParts;
    if (item.keys > 0) return Save().Keys() >= item.keys;
    if (item.gasCaps > 0) return Save().GasCaps() >= item.gasCaps;
    // Reached when no price is positive. An item with three zeros is free; one with a negative
    // price is refused.
    return item.engineParts == 0 && item.keys == 0 && item.gasCaps == 0;
}

void StoreManager::BuyItem(const StoreItem& item) {
    if (!item) return;
    // The order must stay that of CanAffordItem, or the currency checked would differ from the one
    // spent. A free item spends 0 gas caps.
    if (item->engineParts > 0) {
        CurrencyManager::i()->SpendEngineParts(item->engineParts);
    } else if (item->keys > 0) {
        CurrencyManager::i()->SpendKeys(item->keys);
    } else {
        CurrencyManager::i()->SpendGasCaps(item->gasCaps);
    }
    // Unlocking also saves, so it comes after the payment.
    UnlockItem(item);
    UIManager::i()->buyCrumb.Play();
}

void StoreManager::UnlockItem(const StoreItem& item) {
    if (item) UnlockAndSave(item->key, item);
}

void StoreManager::UnlockItem(const std::string& itemKey) {
    if (!itemKey.empty()) UnlockAndSave(itemKey, StoreInfoManager::i()->ItemForName(itemKey));
}

void StoreManager::GiveItem(const std::optional<StoreItemContainer>& reward) {
    if (!reward || !reward->IsValid()) return;
    // The item must be handled first: its container still has the default currency and amount, and
    // would otherwise go on to give -1 gas caps.
    if (reward->storeItem) return UnlockItem(reward->storeItem);
    const int amount = reward->currencyAmount;
    switch (reward->currencyType) {
        case CurrencyType::GasCaps: return CurrencyManager::i()->GiveGasCaps(amount, false);
        case CurrencyType::Boosts: return BoostManager::i()->GiveBoosts(amount, false);
        case CurrencyType::Keys: return CurrencyManager::i()->GiveKeys(amount, false);
        case CurrencyType::EngineParts: return CurrencyManager::i()->GiveEngineParts(amount, false);
    }
}

// Gathers every item that passes all the conditions and picks one at random; the two public draws
// differ only in `isOffered`. Null means that nothing is left, which FromRewardStr turns into gas
// caps.
StoreItem StoreManager::DrawLacking(const Tags& tags,
                                    const std::function<bool(const StoreItemInfo&)>& isOffered) const {
    StoreItemList candidates;
    std::ranges::copy_if(StoreInfoManager::i()->GetStoreItems(), std::back_inserter(candidates),
                         [&](const StoreItem& item) {
                             return isOffered(*item) && item->ContainsAllTags(tags) && !Save().HasUnlocked(item->key) &&
                                    OwnsParent(item);
                         });
    return candidates.empty() ? nullptr : Random().Pick(candidates);
}

StoreItem StoreManager::EarnableItemForTags(const Tags& tags) const {
    // The level is inclusive: an item for level 5 can be drawn at unlock level 5, but not at 4.
    return DrawLacking(
        tags, [](const StoreItemInfo& item) { return item.earnable && item.forPurchaseLevel <= Save().UnlockLevel(); });
}

StoreItem StoreManager::ForSaleItemForTags(const Tags& tags) const {
    return DrawLacking(tags, &StoreItemInfo::forSale);
}

StoreItemContainer StoreManager::ItemForRewardTable(std::string_view tableName) const {
    // The gas caps replace only a missing result. A reward that was found but names no known item
    // is returned as it is, not valid.
    return StoreItemContainer::FromRewardTable(tableName).value_or(
        StoreItemContainer(CurrencyType::GasCaps, kGasCapsInsteadOfTable));
}

}  // namespace velo
