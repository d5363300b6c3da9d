#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/rider/StoreItemType.h"
#include "platform/formats/Json.h"

namespace velo {

/// One item of the store's catalogue.
class StoreItemInfo {
public:
    StoreItemInfo() = default;
    /// From a node of the database.
    StoreItemInfo(std::string key, const Json& snapshot);

    bool IsValid() const { return !key.empty(); }
    /// What is asked for is put in lower case, so a tag with capitals never matches.
    bool ContainsTag(std::string_view tag) const;
    bool ContainsAllTags(const std::vector<std::string>& wanted) const;

    void SetFromDictionary(const Json& values);
    void SetFromJson(std::string_view text);
    void SetFromEncryptedJson(std::string_view text);

    std::string key;
    bool forSale = false;
    bool earnable = false;  ///< Can be won as a reward.
    StoreItemType type = StoreItemType::Other;
    int gasCaps = 0, keys = 0, engineParts = 0, videoWatches = 0;  ///< Prices; 0 for none.
    std::string displayTitle;
    int displayOrder = 0;
    int forPurchaseLevel = -1;  ///< The unlock level from which it is for sale.
    /// Those of the file, or else "common" and its type. Its key is always the last.
    std::vector<std::string> tags = {"common"};
};

using StoreItem = std::shared_ptr<StoreItemInfo>;
using StoreItemList = std::vector<StoreItem>;

}  // namespace velo
