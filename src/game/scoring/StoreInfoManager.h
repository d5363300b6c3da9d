#pragma once

#include "game/frame/SingletonScript.h"
#include "game/scoring/Catalogue.h"
#include "game/scoring/StoreItemInfo.h"

namespace velo {

/// The catalogue of every rider, bike and part.
class StoreInfoManager : public SingletonScript<StoreInfoManager>, public Catalogue {
public:
    static inline Event<> loadedItemsEvent;

    StoreInfoManager() : Catalogue({"Items", "?file=items&checksum=", &SkyloomSettings::itemsVersion}) {}

    /// In file order.
    const StoreItemList& GetStoreItems() const { return storeItemsList_; }
    StoreItemList GetAllOfType(StoreItemType type) const;
    /// By its key in any letter case; empty when there is none.
    StoreItem ItemForName(std::string_view name) const { return ItemForNameFromList(name, storeItemsList_); }
    static StoreItem ItemForNameFromList(std::string_view name, const StoreItemList& list);

private:
    void OnCreate() override { LoadFromFile(); }
    void OnEnable() override;
    bool ReplaceRecords(const std::vector<Entry>& entries) override {
        return Replace(storeItemsList_, WithFields(entries), &StoreItemInfo::key);
    }
    void RaiseLoaded() override { loadedItemsEvent.Raise(); }

    StoreItemList storeItemsList_;
};

}  // namespace velo
