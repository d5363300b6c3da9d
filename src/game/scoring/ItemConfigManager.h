#pragma once

#include "game/scoring/StoreInfoManager.h"

namespace velo {

/// Hears the item catalogue load. Items need no settings beyond their records, so it has none to fetch.
class ItemConfigManager : public SingletonScript<ItemConfigManager> {
public:
    void GetItems() {}

private:
    void OnEnable() override { Listen(StoreInfoManager::loadedItemsEvent, &ItemConfigManager::GetItems); }
};

}  // namespace velo
