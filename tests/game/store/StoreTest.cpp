/*
 * Checks the store's rules without its screen: reading reward texts, giving and buying items,
 * ordering lists, counting gas caps and using boosts. The Store tests replace the catalogue with a
 * small one, so that prices, levels and order are known. The managers are shared instances that
 * keep their state through a test, so each step builds on the ones before it. What must last is
 * read from the save, in one test after a restart, and time passes only by RunFor and
 * Clock::Advance.
 */
#include "game/frame/GameManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/StoreManager.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using namespace testing;

/// A small catalogue over the real roster.
class Store : public PlayerDataFixture {
protected:
    // Runs before each test's body, so every test starts from this catalogue. The check is an
    // EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow.
    Store() {
        EXPECT_TRUE(StoreInfoManager::i()->LoadFromJson(R"({"version": 100,
            "Patriot": {"type": "motorcycle"},
            "Hog": {"type": "motorcycle", "keys": 3, "engineParts": 40},
            "Nova": {"type": "character", "gasCaps": 500},
            "Stranger": {"type": "character"},
            "PatriotWheelsDisc": {"type": "wheels", "displayOrder": 2, "earnable": true, "forPurchaseLevel": 4},
            "PatriotWheelsSpoked": {"type": "wheels", "displayOrder": 1, "earnable": true, "forSale": true},
            "HogWheelsDisc": {"type": "wheels", "displayOrder": 1, "earnable": true},
            "HelmetViking": {"type": "helmet"}})"));
    }

    static StoreItem Item(const char* key) { return StoreInfoManager::i()->ItemForName(key); }
    static std::string Reward(const char* text) { return StoreItemContainer::FromRewardStr(text).ToString(); }
    static std::vector<std::string> Keys(const StoreItemList& items) {
        std::vector<std::string> keys;
        for (const StoreItem& item : items) keys.push_back(item->key);
        return keys;
    }

    StoreManager& store = *StoreManager::i();
};

TEST_F(Store, RewardTextsNameAnAmountOrAnItem) {
    // A third part after a currency is ignored, an amount that is no number counts as 0, and a
    // negative one gives nothing. The space in "20: GasCaps" keeps it from naming a currency, so
    // the fallback of 50 gas caps is given. Item names match in any case.
    const std::pair<const char*, const char*> cases[] = {
        {"20:GASCAPS", "20:gascaps"},
        {"5:keys:extra", "5:keys"},
        {"abc:EngineParts", "0:engineparts"},
        {"2:Boosts", "2:boosts"},
        {"-1:keys", ""},
        {"20: GasCaps", "50:gascaps"},
        {"hog", "1:Hog"},
        {"Unknown", ""},
    };
    for (const auto& [text, reward] : cases) EXPECT_EQ(Reward(text), reward) << text;
    EXPECT_FALSE(StoreItemContainer::FromRewardTable("missing"));
    // A missing table gives an empty container when asked directly, but 20 gas caps through the
    // store.
    EXPECT_EQ(store.ItemForRewardTable("missing").ToString(), "20:gascaps");
}

TEST_F(Store, ATagRewardIsSomethingThatThePlayerLacksAndCanUse) {
    // Each claim also gives the reward, so the next draw has one item fewer to choose from.
    const auto claim = [this] {
        const auto reward = StoreItemContainer::FromRewardStr("x:Wheels:common");
        store.GiveItem(reward);
        return reward.ToString();
    };
    EXPECT_EQ(claim(), "1:PatriotWheelsSpoked");
    // Of the wheels left, one pair waits for level 4 and the other for its bike, so gas caps take
    // their place. The next two claims lift these conditions one by one.
    EXPECT_EQ(claim(), "50:gascaps");
    Save().SetUnlockLevel(4, 50);
    EXPECT_EQ(claim(), "1:PatriotWheelsDisc");
    store.UnlockItem("Hog");
    EXPECT_EQ(claim(), "1:HogWheelsDisc");
    EXPECT_EQ(Save().GasCaps(), 50);
}

TEST_F(Store, BuyingChargesOnePriceUnlocksTheDefaultPartsAndSaves) {
    // The Hog has two prices. This call names the keys, yet the engine parts decide: with 9 keys
    // and 39 parts it is out of reach, and buying it at 40 takes all the parts and leaves the 9
    // keys.
    EXPECT_EQ(StoreItemContainer::CostForItem(Item("Hog"))->ToString(), "3:keys");
    store.GiveItem(StoreItemContainer::FromRewardStr("9:Keys"));
    store.GiveItem(StoreItemContainer::FromRewardStr("39:EngineParts"));
    EXPECT_FALSE(store.CanAffordItem(*Item("Hog")));
    CurrencyManager::i()->GiveEngineParts(1, true);
    EXPECT_TRUE(store.CanAffordItem(*Item("Hog")));
    store.BuyItem(Item("Hog"));
    // Nova is given, not bought, so its 500 gas caps are not asked for. The Stranger has no price
    // and is bought for nothing.
    store.GiveItem(StoreItemContainer(Item("Nova")));
    store.BuyItem(Item("Stranger"));

    Restart();
    EXPECT_THAT(std::tuple(Save().Keys(), Save().EngineParts(), Save().GasCaps()), FieldsAre(9, 0, 0));
    EXPECT_THAT(Save().UnlockedItems(), IsSupersetOf({"Hog", "HogPaintBlack", "HogWheelsStock", "HogEngineStock",
                                                      "Nova", "NovaSpacesuit", "HelmetBubble", "Stranger"}));
    EXPECT_FALSE(Save().HasUnlocked(""));
}

TEST_F(Store, ListsAreByDisplayOrderAndThenByFileOrder) {
    using enum StoreItemType;
    // Without a parent the wheels of all bikes come together. Two have order 1 and keep their
    // order in the file; the Patriot's disc wheels have order 2 and come last, although the file
    // names them first.
    EXPECT_THAT(Keys(store.InventoryForParent(Wheels, nullptr)),
                ElementsAre("PatriotWheelsSpoked", "HogWheelsDisc", "PatriotWheelsDisc"));
    EXPECT_THAT(Keys(store.InventoryForParent(Wheels, Item("Patriot"))),
                ElementsAre("PatriotWheelsSpoked", "PatriotWheelsDisc"));
    // With false, the spoked wheels drop out, the entry marked forSale.
    EXPECT_THAT(Keys(store.InventoryForParent(Wheels, Item("Patriot"), false)), ElementsAre("PatriotWheelsDisc"));
    EXPECT_EQ(store.ParentForItem(Item("HogWheelsDisc")), Item("Hog"));
    EXPECT_EQ(store.ParentForItem(Item("HelmetViking")), nullptr);
    // The step crosses from the Hog's wheels to the Patriot's, and there is no wrapping: nothing
    // comes before the first.
    EXPECT_EQ(store.NextItem("HogWheelsDisc", Wheels), Item("PatriotWheelsDisc"));
    EXPECT_EQ(store.PreviousItem("PatriotWheelsSpoked", Wheels), nullptr);
}

TEST_F(Store, TheGasCapCounterSlowsAsItArrivesAndTotalsSaturate) {
    CurrencyManager& currency = *CurrencyManager::i();
    std::vector<int> totals;
    // Declared after totals and so destroyed before it, which keeps the callback from writing to a
    // vector that is gone.
    const Subscription listening =
        CurrencyManager::gasCapsChangedEvent.Subscribe([&](int total) { totals.push_back(total); });
    currency.SetShouldUpdateDisplay(false);
    currency.GiveGasCaps(2000, false);
    // While the display is held, the counter does not move however long it waits, but the change
    // stays pending.
    RunFor(5);
    EXPECT_TRUE(currency.HasChanged() && !currency.IsUpdating());
    currency.SetShouldUpdateDisplay(true);
    // The count to 2000 is still running after 1.4 seconds and done by 1.8.
    RunFor(1.4f);
    EXPECT_TRUE(currency.IsUpdating());
    RunFor(0.4f);
    EXPECT_FALSE(currency.HasChanged() || currency.IsUpdating());

    // The sum stops at INT_MAX instead of overflowing. Spending INT_MIN would add to the total and
    // stops there too, and still raises the event.
    currency.GiveGasCaps(INT_MAX, false);
    currency.SpendGasCaps(INT_MIN);
    EXPECT_THAT(totals, ElementsAre(2000, INT_MAX, INT_MAX));
}

using Boosts = PlayerDataFixture;

TEST_F(Boosts, TheSavedAmountLoadsAsReserveAndGauge) {
    BoostManager& boosts = *BoostManager::i();
    // One tank of the saved amount goes to the gauge: 3 loads as 2 in reserve and a full gauge,
    // 2.5 as 2 and a half. The huge amount is held at INT_MAX.
    const std::tuple<float, int, float, int> cases[] = {
        {3, 2, 1, 3}, {2.5f, 2, 0.5f, 2}, {1, 0, 1, 1}, {0.005f, 0, 0.005f, 0}, {1e30f, INT_MAX - 1, 1, INT_MAX}};
    for (const auto& [saved, reserve, gauge, rounded] : cases) {
        boosts.SetBoosts(saved);
        boosts.GetBoosts();
        EXPECT_THAT(std::tuple(boosts.Boosts(), boosts.CurrentBoostTankAmount(), boosts.GetRoundedBoosts()),
                    FieldsAre(reserve, gauge, rounded))
            << saved;
    }
}

TEST_F(Boosts, EveryTankGivesABurstAndThenAPause) {
    BoostManager& boosts = *BoostManager::i();
    std::vector<int> bursts;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The pause ends between 1.4 and 1.6 seconds; until then no fill is offered.
        RunFor(1.4f);
        EXPECT_EQ(boosts.GetBoostFillAvailable(), 0);
        RunFor(0.2f);
        int& steps = bursts.emplace_back();
        // Counts the steps that one tank lasts. Three tanks give 248 each, and the fourth attempt
        // finds nothing.
        for (; boosts.IsBoostAvailable(); ++steps) boosts.UseBoost();
    }
    EXPECT_THAT(bursts, ElementsAre(248, 248, 248, 0));

    boosts.GiveSomeBoost(0.25f);
    // The save still holds 3 although all the tanks are used up: the end of the run is what writes
    // the true amount.
    EXPECT_EQ(Save().Boosts(), 3);
    GameManager::endGameEvent.Raise(GameType::Arcade, EndGameType::Crashed);
    EXPECT_EQ(Save().Boosts(), 0.25f);
    boosts.GiveBoosts(2, true);
    // Saved at once, and as 3 rather than 2.25, so the tank already begun counts as full.
    EXPECT_EQ(Save().Boosts(), 3);
}

TEST_F(Boosts, TheyAreInfiniteInRunsThatStartWithinSixMinutesOfTheReward) {
    BoostManager& boosts = *BoostManager::i();
    const auto startRun = [&boosts](double secondsLater) {
        // The clock moves first, because the reward's age is judged when the run starts.
        Clock::Advance(secondsLater);
        GameManager::newGameEvent.Raise(GameType::Arcade, true);
        const float before = boosts.CurrentBoostTankAmount();
        boosts.UseBoost();
        // Using a boost leaves the gauge as it was exactly when boosts are infinite.
        EXPECT_EQ(boosts.CurrentBoostTankAmount() == before, boosts.HasInfiniteBoosts());
        return boosts.HasInfiniteBoosts();
    };
    EXPECT_FALSE(startRun(0));
    boosts.GiveInfiniteBoosts();
    EXPECT_TRUE(startRun(359));
    // One second more makes 360, and the limit itself no longer counts.
    EXPECT_FALSE(startRun(1));
}

}  // namespace
}  // namespace velo
