#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/formats/Json.h"

namespace velo {

/// One reward text, exactly as it stood between the commas. `StoreItemContainer` gives it a meaning.
struct RewardItemInfo {
    std::string rawString;

    bool IsValid() const { return !rawString.empty(); }
    const std::string& ToString() const { return rawString; }
    static bool Compare(const std::optional<RewardItemInfo>& a, const std::optional<RewardItemInfo>& b) {
        return a && b && a->rawString == b->rawString;
    }
};

/// The rewards of one entry of a table, which are equally likely.
struct RewardCollection {
    /// Reward texts joined by commas. Empty ones are dropped.
    explicit RewardCollection(std::string_view fullString);

    bool IsValid() const { return !rewards.empty(); }
    std::string ToString() const;

    std::vector<RewardItemInfo> rewards;
};

/// A named table of weighted entries.
class RewardTableInfo {
public:
    bool IsValid() const { return !rewardCollections.empty(); }
    /// Draws an entry by weight, and then one of its rewards.
    std::optional<RewardItemInfo> GetReward() const;

    /// One malformed entry leaves the table without any. Unless each has a weight, all weigh the same.
    void SetFromDictionary(const Json& values);
    void SetFromJson(std::string_view text);
    void SetFromEncryptedJson(std::string_view text);

    std::string name;
    std::vector<RewardCollection> rewardCollections;
    std::vector<int> rewardWeights;  ///< One for each collection.
};

}  // namespace velo
