/*
 * Cross-checks the shipped catalogues against each other: every name that one of them uses must be
 * found in the one that defines it. The managers are shared instances, reached through `i()`, and
 * the tests read the real shipped data through them, so a failure usually points to an entry in
 * the data, which the message names. The events are the exception to ready data, as they have to
 * be loaded before they are read.
 */
#include <set>

#include "engine/core/Strings.h"
#include "game/rider/CharacterManager.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/EventInfoManager.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/RewardManager.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using ShippedCatalogues = PlayerDataFixture;

TEST_F(ShippedCatalogues, ItemsAndTheRosterNameEachOther) {
    std::set<std::string> listed;
    // Looks each key up in the store and notes it in `listed`. Comparing the item's own key as
    // well demands the exact spelling, and the type catches, say, a helmet listed among the
    // outfits.
    const auto expectItems = [&listed](const std::vector<std::string>& keys, StoreItemType type) {
        for (const std::string& key : keys) {
            const StoreItem item = StoreInfoManager::i()->ItemForName(key);
            EXPECT_TRUE(item && item->key == key && item->type == type) << key;
            listed.insert(key);
        }
    };
    for (const auto& rider : CharacterManager::i()->characters) {
        expectItems({rider->name}, StoreItemType::Character);
        expectItems(rider->outfits, StoreItemType::Outfit);
        expectItems(rider->includeHelmets, StoreItemType::Helmet);
        EXPECT_THAT(rider->includeHelmets, testing::Contains(rider->defaultHelmet));
    }
    for (const auto& bike : CharacterManager::i()->bikes) {
        expectItems({bike->name}, StoreItemType::Motorcycle);
        expectItems(bike->paintJobs, StoreItemType::PaintJob);
        expectItems(bike->wheels, StoreItemType::Wheels);
        expectItems(bike->engines, StoreItemType::Engine);
    }
    for (const StoreItem& item : StoreInfoManager::i()->GetStoreItems()) {
        // The other direction: an item that no rider or bike names could never have got into
        // `listed` above.
        EXPECT_TRUE(listed.contains(item->key)) << item->key;
        // With two prices, the one that is shown is not the one that is charged.
        EXPECT_LE((item->gasCaps > 0) + (item->keys > 0) + (item->engineParts > 0), 1) << item->key;
        EXPECT_LE(item->forPurchaseLevel, 50) << item->key;
    }
}

TEST_F(ShippedCatalogues, EveryRewardPaysWhatItSays) {
    Save().SetUnlockLevel(50, 50);
    // An empty catalogue would let the loops below pass without checking a reward.
    ASSERT_FALSE(RewardInfoManager::i()->GetRewardTables().empty());
    for (const auto& table : RewardInfoManager::i()->GetRewardTables()) {
        for (const RewardCollection& entry : table->rewardCollections) {
            for (const RewardItemInfo& text : entry.rewards) {
                const auto reward = StoreItemContainer::FromRewardStr(text.rawString);
                // A reward is understood if it gives a store item, or if writing it out again
                // yields the same text apart from case. An amount or a kind that was misread would
                // show up as a difference.
                EXPECT_TRUE(reward.storeItem || EqualsIgnoreCase(reward.ToString(), text.rawString)) << text.rawString;
            }
        }
    }
}

TEST_F(ShippedCatalogues, EveryTableAndChallengeThatIsNamedExists) {
    const ChallengePathSave onboarding = PlayerDataManager::GetTutorialPath();
    EXPECT_TRUE(onboarding.AllChallengesExist());

    EventInfoManager::i()->LoadFromFile();
    EXPECT_FALSE(EventInfoManager::i()->GetEvents().empty());
    // Gathers the table names from all four sources, so that one loop can check them; a name that
    // occurs twice is merely looked up twice.
    std::vector tables = {onboarding.EndRewardTable()};
    for (const std::string& table : RewardManager::i()->challengePathRewardTables) tables.push_back(table);
    for (const auto& challenge : ChallengeInfoManager::i()->GetChallenges()) tables.push_back(challenge->lootTable);
    for (const auto& event : EventInfoManager::i()->GetEvents()) tables.push_back(event->lootTable);
    for (const std::string& table : tables) EXPECT_TRUE(RewardInfoManager::i()->GetRewardTable(table)) << table;
}

}  // namespace
}  // namespace velo
