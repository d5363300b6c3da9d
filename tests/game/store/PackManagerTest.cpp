/*
 * Plays bundle purchases in the running title scene and checks what they pay. A purchase enters
 * either through the confirmation sheet, as a player makes it, or through the manager's success
 * and failure callbacks with chosen values. The result is read from the wallet, from the pack's
 * count with its saved copy, and from Billing's ownership, which have to agree.
 */
#include "game/persistence/PlayerPrefsx.h"
#include "game/store/CurrencyManager.h"
#include "game/store/PackManager.h"
#include "platform/services/Billing.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class Packs : public GameFixture {
protected:
    void SetUp() override {
        Start("Title");
        Do("skip-onboarding\nuntil targets has Store 20");
    }
    static PackManager& Manager() { return *PackManager::i(); }
    static int GasCaps() { return CurrencyManager::i()->GasCaps(); }
    /// Answers the next sheet.
    void Buy(const char* id, bool buy = true) {
        // PurchasePack only brings up the sheet. Nothing is paid until BUY is tapped, so
        // cancelling leaves the wallet alone.
        Manager().PurchasePack(id, 1);
        Do("until text \"CONFIRM PURCHASE\" 3\nwait 1");
        Do(buy ? "tap text BUY\nwait 0.2" : "tap text CANCEL\nwait 0.2");
    }
};

TEST_F(Packs, ABundleBoughtOnTheSheetPaysOnceAndIsKeptAsOwned) {
    ASSERT_TRUE(Manager().RequestSuccessful());
    EXPECT_FALSE(PackManager::HasBoughtSomething());
    Buy("ZK_CURRENCY_BUNDLE_2");
    EXPECT_EQ(GasCaps(), 1500);
    EXPECT_EQ(CurrencyManager::i()->Keys(), 20);
    // Bought by its capital id, the pack is counted, saved and owned under the lower-case one.
    EXPECT_EQ(Manager().PackFromIdentifier("zk_currency_bundle_2", false)->count, 1);
    EXPECT_EQ(PlayerPrefsx::GetIntSimple("PurchasedPack_zk_currency_bundle_2", 0), 1);
    EXPECT_TRUE(PackManager::HasBoughtSomething());
    EXPECT_TRUE(Billing::Owned("zk_currency_bundle_2"));

    Buy("ZK_CURRENCY_BUNDLE_1", false);
    EXPECT_EQ(GasCaps(), 1500);
    EXPECT_FALSE(Billing::Owned("zk_currency_bundle_1"));
}

TEST_F(Packs, TheSheetNamesTheBundleAndItsGiftAsTheStoreDoesRatherThanItsProductId) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"ZK_CURRENCY_BUNDLE_1", {"Currency Bundle 1", "250", "5"}},
        {"zk_currency_bundle_2", {"Currency Bundle 2", "1,500", "20"}},
        {"ZK_CURRENCY_BUNDLE_3", {"Currency Bundle 3", "5,000", "50"}},
    };
    for (const auto& [id, texts] : cases) {
        Manager().PurchasePack(id, 1);
        Do("until text \"CONFIRM PURCHASE\" 3\nwait 1\nexpect texts lacks zk_currency");
        for (const char* text : texts) Do(fmt::format("expect texts has \"{}\"", text));
        Do("tap text CANCEL\nwait 0.5");
    }
    EXPECT_EQ(GasCaps(), 0);
}

TEST_F(Packs, APurchaseThatDoesNotBringThePayloadBackPaysNothing) {
    const int before = GasCaps();
    // Each of the three is wrong in one respect only: a foreign payload, a last field of 1 instead
    // of 0, or an id that is no pack.
    for (const Billing::Purchase& purchase : {Billing::Purchase{"zk_currency_bundle_3", "forged", 0},
                                              Billing::Purchase{"zk_currency_bundle_3", Manager().developerPayload, 1},
                                              Billing::Purchase{"zk_unknown", Manager().developerPayload, 0}}) {
        Manager().OnPurchaseSucceeded(purchase);
    }
    EXPECT_EQ(GasCaps(), before);
    EXPECT_EQ(Manager().PackFromIdentifier("ZK_CURRENCY_BUNDLE_3", true)->count, 0);
    EXPECT_FALSE(PackManager::HasBoughtSomething());
}

TEST_F(Packs, OnlyAnAlreadyOwnedFailureConsumesEveryProduct) {
    Buy("ZK_CURRENCY_BUNDLE_1");
    // Code 6 must leave the bundle owned; code 7 is the one that consumes it, and only once.
    Manager().OnPurchaseFailed("6:Error", 6);
    EXPECT_TRUE(Billing::Owned("zk_currency_bundle_1"));
    Manager().OnPurchaseFailed("Failed: 7:Item Already Owned", 7);
    EXPECT_FALSE(Billing::Owned("zk_currency_bundle_1"));
    EXPECT_EQ(Billing::ConsumedCount("zk_currency_bundle_1"), 1);
}

TEST_F(Packs, NothingCanBeBoughtBeforeTheInventoryAnswers) {
    // SetUp leaves this flag true, so it is cleared by hand to get back the state in which
    // PurchasePack brings up no sheet.
    Manager().requestSuccessful = false;
    Manager().PurchasePack("ZK_CURRENCY_BUNDLE_1", 1);
    Do("wait 1\nexpect texts lacks \"CONFIRM PURCHASE\"");
}

}  // namespace
}  // namespace velo
