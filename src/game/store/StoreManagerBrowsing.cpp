/*
 * Looks up, steps through and parses items for callers that hold keys. Neighbours follow the
 * sorted category, while the other lookups by type keep the catalogue's order, so a number from
 * ItemNumInCategory need not fit the list that Neighbour walks.
 */
#include "engine/core/Strings.h"
#include "game/frame/Utilityx.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/StoreManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

/// -1 when it is not there.
int IndexOf(const StoreItemList& items, std::string_view key) {
    const auto found = std::ranges::find(items, key, &StoreItemInfo::key);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

std::vector<std::string> StoreManager::GetInventoryData() const {
    std::vector<std::string> keys;
    for (const StoreItem& item : StoreInfoManager::i()->GetStoreItems()) {
        if (PlayerDataManager::i()->ItemIsUnlocked(item->key)) keys.push_back(item->key);
    }
    return keys;
}

StoreItem StoreManager::Neighbour(std::string_view name, StoreItemType type, int step) const {
    const StoreItemList items = InventoryForCategory(type);
    const int index = IndexOf(items, name);
    // An unknown name must be ruled out first, as its index of -1 plus a step of 1 would give the
    // first item. In a list of five, a step on from index 4 reaches 5 and gives null.
    return index >= 0 && index + step >= 0 && index + step < std::ssize(items) ? items[index + step] : nullptr;
}

StoreItem StoreManager::NextItemInCategory(StoreItemType type) const {
    const StoreItemList owned = Owned(type);
    return owned.empty() ? nullptr : owned.front();
}

int StoreManager::ItemNumInCategory(StoreItemType type, std::string_view key) const {
    const int index = IndexOf(StoreInfoManager::i()->GetAllOfType(type), key);
    if (index < 0) Log::Info("didn't find item in list");
    return index;
}

StoreItemList StoreManager::StoreItemsForBike(std::string_view bikeName, StoreItemType type) const {
    StoreItemList items = StoreInfoManager::i()->GetAllOfType(type);
    std::erase_if(items, [bikeName](const StoreItem& item) { return !Contains(item->key, bikeName); });
    return items;
}

bool StoreManager::CanAffordCharacter(std::string_view id) const {
    const StoreItem item = StoreInfoManager::i()->ItemForName(id);
    // An id that the catalogue lacks counts as not affordable.
    return item && PlayerDataManager::i()->GetPlayer().GasCaps() >= item->gasCaps;
}

StoreManager::Amounts StoreManager::ConvertItemsString(std::string_view text) {
    Amounts read;
    for (const std::string& part : Split(text, ',')) {
        const std::vector<std::string> fields = Split(part, ':');
        const int amount = Utilityx::ParseInt(fields[0]);
        // An amount of 0 may be a written zero or text that is no number, so the text itself
        // decides: "2:Key,x:Other,0:Third" keeps Key with 2 and Third with 0, and skips Other.
        if (fields.size() != 2 || (amount == 0 && Trim(fields[0]) != "0")) continue;
        // Both lists grow together, so that a key and its amount share an index.
        read.keys.push_back(fields[1]);
        read.amounts.push_back(amount);
    }
    return read;
}

}  // namespace velo
