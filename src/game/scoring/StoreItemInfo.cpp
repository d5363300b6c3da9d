/*
 * Fills a store item from a JSON object that arrives as a parsed node, as plain text or as
 * encrypted text. Encrypted text is decrypted and handed on as plain text, which is parsed and
 * handed to `SetFromDictionary`, where the fields are read. The tag queries then search the list
 * built there.
 */
#include "game/scoring/StoreItemInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "game/persistence/Encryptx.h"
#include "game/persistence/JsonFields.h"
#include "platform/system/Config.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

/// In the order of `StoreItemType`.
constexpr std::array<std::string_view, 7> kTypeWords = {"character", "outfit", "helmet", "motorcycle",
                                                        "paintjob",  "engine", "wheels"};

}  // namespace

StoreItemInfo::StoreItemInfo(std::string key, const Json& snapshot) : key(std::move(key)) {
    if (HasKeys(snapshot)) {
        SetFromDictionary(snapshot);
    } else {
        Log::Info("Store Item is null or has no keys! ");
    }
}

bool StoreItemInfo::ContainsTag(std::string_view tag) const {
    return !tag.empty() && std::ranges::find(tags, ToLower(tag)) != tags.end();
}

bool StoreItemInfo::ContainsAllTags(const std::vector<std::string>& wanted) const {
    // An item without tags fails even for an empty `wanted`; one with tags passes it, since
    // `all_of` over nothing is true.
    return !tags.empty() && std::ranges::all_of(wanted, [this](const std::string& tag) { return ContainsTag(tag); });
}

void StoreItemInfo::SetFromDictionary(const Json& values) {
    const JsonFields fields(values);
    fields.Read("name", key);
    const std::string typeWord = ToLower(fields.Text("type").value_or(""));
    // "Helmet" becomes "helmet", is found at index 2 and is cast to the type of value 2. An
    // unknown word leaves `type` as it was.
    if (const auto found = std::ranges::find(kTypeWords, typeWord); found != kTypeWords.end()) {
        type = static_cast<StoreItemType>(found - kTypeWords.begin());
    }
    fields.Read("displayTitle", displayTitle);
    fields.Read("displayOrder", displayOrder);
    fields.Read("forPurchaseLevel", forPurchaseLevel);
    fields.Read("gasCaps", gasCaps);
    fields.Read("keys", keys);
    fields.Read("engineParts", engineParts);
    fields.Read("videoWatches", videoWatches);
    fields.Read("earnable", earnable);
    fields.Read("forSale", forSale);

    // A list in the data replaces the default "common", while a missing one adds the type to it.
    // The key was read above because its tag is made from it here.
    if (const auto listed = fields.Text("tags")) {
        tags = Split(*listed, ',');
    } else {
        tags.push_back(typeWord);
    }
    tags.push_back(ToLower(key));
    // Drops the blanks left by a missing type, an empty key or neighbouring commas.
    std::erase(tags, "");
}

void StoreItemInfo::SetFromJson(std::string_view text) {
    const Json values = ParseJson(text);
    if (!HasKeys(values)) return Log::Info("Store Item is null or has no keys2! ");
    SetFromDictionary(values);
}

void StoreItemInfo::SetFromEncryptedJson(std::string_view text) {
    SetFromJson(Encryptx::DecryptStringAES(text, Config::Text("cipher.itemKey")));
}

}  // namespace velo
