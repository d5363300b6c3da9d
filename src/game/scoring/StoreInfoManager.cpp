/*
 * Looks up store items by type or key, and hands the result of each version check to the
 * `Catalogue` base.
 */
#include "game/scoring/StoreInfoManager.h"

#include "engine/core/Strings.h"
#include "game/persistence/UpdateManager.h"

namespace velo {

void StoreInfoManager::OnEnable() {
    Listen(UpdateManager::checkedVersionEvent, [this](VersionStatus status) { OnVersionChecked(status); });
}

StoreItemList StoreInfoManager::GetAllOfType(StoreItemType type) const {
    // Filters a copy, so the catalogue stays whole and the result keeps its order.
    StoreItemList items = storeItemsList_;
    std::erase_if(items, [type](const StoreItem& item) { return item->type != type; });
    return items;
}

StoreItem StoreInfoManager::ItemForNameFromList(std::string_view name, const StoreItemList& list) {
    for (const StoreItem& item : list) {
        // The first match in the list wins.
        if (EqualsIgnoreCase(item->key, name)) return item;
    }
    return nullptr;
}

}  // namespace velo
