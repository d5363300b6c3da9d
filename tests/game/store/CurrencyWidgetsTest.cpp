/*
 * Checks the currency bar's counters and the burst of particles that goes with a gain. The tests
 * change balances through the currency manager and read the label texts in the bar. Waits are
 * placed on either side of an expected moment, so that both a late and an early change fail.
 */
#include "engine/ui/Label.h"
#include "game/store/CurrencyManager.h"
#include "game/store/CurrencyParticles.h"
#include "game/store/CurrencyUI.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class CurrencyWidgets : public GameFixture {
protected:
    void SetUp() override {
        Start("Title");
        Do("skip-onboarding\nuntil targets has Store 20");
    }
    static CurrencyUI& Bar() { return *CurrencyUI::i(); }
    // Walks from the bar to the named counter and its Amount label. Each step uses the result of
    // the one before, so the counter must exist in the scene.
    static std::string Shown(const char* counter) {
        return World::Current().Find("Currency Bar")->FindInTree(counter)->FindInTree("Amount")->Get<Label>()->Text();
    }
};

TEST_F(CurrencyWidgets, GasCapsTallyQuicklyUpToFiftyAndALossShowsAtOnce) {
    Bar().Show(CurrencyUI::ScreenType::Basic);
    Do("wait 0.1");
    // Looks 0.2 seconds before the expected end and 0.1 after it: a gain of 40 must be tallied
    // between 0.55 and 0.85 seconds, and one of 51 between 2.8 and 3.1.
    for (const auto& [gain, seconds] : {std::pair{40, 0.75f}, {51, 3.0f}}) {
        const int target = CurrencyManager::i()->GasCaps() + gain;
        CurrencyManager::i()->GiveGasCaps(gain, false);
        RunFor(seconds - 0.2f);
        EXPECT_NE(Shown("Gas Caps"), FormatNumber(target)) << gain;
        RunFor(0.3f);
        EXPECT_EQ(Shown("Gas Caps"), FormatNumber(target)) << gain;
    }
    // 91 is the sum of both gains, 40 and 51, so the bar falls back to 0, and without a tally.
    CurrencyManager::i()->SpendGasCaps(91);
    Do("wait 0.05");
    EXPECT_EQ(Shown("Gas Caps"), "0");
}

TEST_F(CurrencyWidgets, TheKeysSlotTradesPlacesWithEngineParts) {
    Bar().Show(CurrencyUI::ScreenType::EngineParts);
    // One slot serves both currencies: while engine parts show, keys cannot be tapped, and a tap
    // on the slot swaps them.
    Do("wait 0.1\nexpect targets lacks Keys\nexpect targets has \"Engine Parts\"\ntap object \"Engine Parts\"\nwait "
       "0.1");
    EXPECT_EQ(Bar().CurrentView(), CurrencyUI::ScreenType::Basic);
    Do("expect targets has Keys\ntap object Keys\nwait 0.1\nexpect targets has \"Engine Parts\"");

    // Hidden, the bar does no work; shown again, it is set at once.
    Bar().Hide();
    // Given while the bar is hidden, so the full 500 must stand there 0.05 seconds after Show
    // instead of being tallied up.
    CurrencyManager::i()->GiveEngineParts(500, false);
    Bar().Show(CurrencyUI::ScreenType::EngineParts);
    Do("wait 0.05");
    EXPECT_EQ(Shown("Engine Parts"), "500");
}

TEST_F(CurrencyWidgets, ABurstPlaysForATenthOfASecondAPieceWithinBounds) {
    // Five pieces give 5 / 10 = 0.5 seconds, but 50 give 2 and not 5. A single piece gives -1
    // instead of 0.1.
    const std::pair<int, float> cases[] = {{1, -1}, {2, 0.2f}, {5, 0.5f}, {50, 2}};
    for (const auto& [amount, seconds] : cases) EXPECT_FLOAT_EQ(CurrencyParticles::PlaySecondsFor(amount), seconds);

    CurrencyParticles& burst = *World::Current().Find("Currency Particles")->Get<CurrencyParticles>();
    Object& marker = *World::Current().Find("Currency Bar");
    // An amount of 0 plays nothing and leaves the burst hidden.
    EXPECT_EQ(burst.PlayAt(marker, CurrencyType::Keys, 0), 0);
    EXPECT_FALSE(burst.Visible());
    EXPECT_FLOAT_EQ(burst.PlayAt(marker, CurrencyType::GasCaps, 5), 0.5f);
    Do("wait 0.1");
    EXPECT_TRUE(burst.Visible());
    // Together with the wait above this makes 0.7 seconds, past the 0.5 that the burst lasts.
    Do("wait 0.6");
    EXPECT_FALSE(burst.Visible());
}

}  // namespace
}  // namespace velo
