/*
 * Reads tables of weighted rewards from JSON, plain or encrypted, and draws from them. The setters
 * form a chain: one decrypts, the next parses, and `SetFromDictionary` fills the two lists. Those
 * lists run side by side, so the index drawn from `rewardWeights` picks the collection.
 */
#include "game/scoring/RewardTableInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "game/frame/Randomx.h"
#include "game/persistence/Encryptx.h"
#include "game/persistence/JsonFields.h"
#include "platform/system/Config.h"
#include "platform/system/Log.h"

namespace velo {

RewardCollection::RewardCollection(std::string_view fullString) {
    for (std::string& text : Split(fullString, ',')) {
        // The text "a,,b" gives two rewards.
        if (!text.empty()) rewards.push_back({std::move(text)});
    }
}

std::string RewardCollection::ToString() const {
    std::vector<std::string> texts;
    for (const RewardItemInfo& reward : rewards) texts.push_back(reward.rawString);
    return Join(texts, ",");
}

std::optional<RewardItemInfo> RewardTableInfo::GetReward() const {
    if (!IsValid()) return std::nullopt;
    const RewardCollection& collection = rewardCollections[Randomx::RandomWeighted(rewardWeights)];
    // A valid table can still hold a collection whose texts were all empty, and drawing that one
    // gives nothing.
    if (!collection.IsValid()) return std::nullopt;
    return Random().Pick(collection.rewards);
}

void RewardTableInfo::SetFromDictionary(const Json& values) {
    rewardCollections.clear();
    rewardWeights.clear();
    if (!std::all_of(values.begin(), values.end(), HasKeys)) return;

    for (const Json& entry : values) {
        const JsonFields fields(entry);
        if (const auto rewards = fields.Text("rewards")) rewardCollections.emplace_back(*rewards);
        // An entry without a weight adds none, which leaves this list short and leads to the equal
        // weights below.
        if (fields.Find("weight")) fields.Read("weight", rewardWeights.emplace_back());
    }
    const size_t count = rewardCollections.size();
    // Three collections get 33 each, and four get 25.
    if (rewardWeights.size() != count) rewardWeights.assign(count, FloorToInt(1.f / static_cast<float>(count) * 100));
}

void RewardTableInfo::SetFromJson(std::string_view text) {
    const Json values = ParseJson(text);
    // Returns before anything is cleared, so the table keeps its earlier entries.
    if (!HasKeys(values)) return Log::Info("RewardTable is null or has no keys2! ");
    SetFromDictionary(values);
}

void RewardTableInfo::SetFromEncryptedJson(std::string_view text) {
    SetFromJson(Encryptx::DecryptStringAES(text, Config::Text("cipher.rewardKey")));
}

}  // namespace velo
