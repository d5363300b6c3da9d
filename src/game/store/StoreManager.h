#pragma once

#include "game/frame/SingletonScript.h"
#include "game/store/StoreIcons.h"
#include "game/store/StoreItemContainer.h"

namespace velo {

/// The rules of the store, over the item catalogue and the live save. It keeps nothing between calls. A "parent" is the
/// rider or bike that a part goes with; "sorted" is by display order, and then by the order of the file.
class StoreManager : public SingletonScript<StoreManager> {
public:
    using Tags = std::vector<std::string>;

    std::shared_ptr<StoreIcons> storeIcons;

    /// Sorted. With `forSale`, only the items that are, or are not, for sale.
    StoreItemList InventoryForCategory(StoreItemType type, std::optional<bool> forSale = {}) const;
    /// The same for one parent's parts. Without a parent, the whole category.
    StoreItemList InventoryForParent(StoreItemType type, const StoreItem& parent,
                                     std::optional<bool> forSale = {}) const;
    /// The first that lists it. Riders, bikes and helmets have none.
    StoreItem ParentForItem(const StoreItem& item) const;

    StoreItemList GetOwnedMotorcycles() const { return Owned(StoreItemType::Motorcycle); }
    StoreItemList GetOwnedCharacters() const { return Owned(StoreItemType::Character); }
    /// True for riders and bikes themselves.
    bool OwnsParent(const StoreItem& item) const;

    /// The price that is charged is the first there is of engine parts, keys and gas caps.
    bool CanAffordItem(const StoreItemInfo& item) const;
    /// Pays and unlocks, whether or not the player can afford it.
    void BuyItem(const StoreItem& item);
    /// Unlocks it, a rider or bike with its default parts, and saves.
    void UnlockItem(const StoreItem& item);
    /// Also takes a key that the catalogue lacks.
    void UnlockItem(const std::string& itemKey);
    /// An item is saved at once. Saving a currency is up to the caller.
    void GiveItem(const std::optional<StoreItemContainer>& reward);

    /// A random item with all the tags that the player lacks, has the parent of, and has reached the level for.
    StoreItem EarnableItemForTags(const Tags& tags) const;
    /// The same among the items for sale, at any level.
    StoreItem ForSaleItemForTags(const Tags& tags) const;
    /// A draw from the table, or 20 gas caps when it is missing.
    StoreItemContainer ItemForRewardTable(std::string_view tableName) const;

    // Browsing by key.

    struct Amounts {
        std::vector<std::string> keys;
        std::vector<int> amounts;
    };

    /// The keys of all unlocked items.
    std::vector<std::string> GetInventoryData() const;
    /// The neighbours in the sorted category; empty at its ends.
    StoreItem PreviousItem(std::string_view name, StoreItemType type) const { return Neighbour(name, type, -1); }
    StoreItem NextItem(std::string_view name, StoreItemType type) const { return Neighbour(name, type, 1); }
    /// The first that is unlocked.
    StoreItem NextItemInCategory(StoreItemType type) const;
    /// In the order of the file; -1 when it is not there.
    int ItemNumInCategory(StoreItemType type, std::string_view key) const;
    /// Those whose key contains the bike's.
    StoreItemList StoreItemsForBike(std::string_view bikeName, StoreItemType type) const;
    /// By its price in gas caps alone.
    bool CanAffordCharacter(std::string_view id) const;
    /// Reads "2:Key,5:Other", and skips what has another form.
    static Amounts ConvertItemsString(std::string_view text);

private:
    StoreItemList Owned(StoreItemType type) const;
    StoreItem DrawLacking(const Tags& tags, const std::function<bool(const StoreItemInfo&)>& isOffered) const;
    StoreItem Neighbour(std::string_view name, StoreItemType type, int step) const;
};

}  // namespace velo
