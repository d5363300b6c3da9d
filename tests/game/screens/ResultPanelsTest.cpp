/*
 * Taps the buttons of a test scene that open the result panels, then steps time to check the
 * counting tallies, the hand-over to the score or versus panel, skipping, the reward's credit and
 * the countdown texts. The waits follow from the counting rates, so a changed rate or pause needs
 * new waits.
 */
#include "engine/ui/Label.h"
#include "game/screens/EndGamePvP.h"
#include "game/screens/EndGameScore.h"
#include "game/screens/EndGameScreen.h"
#include "game/screens/EndGameTallies.h"
#include "game/store/CurrencyManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class ResultPanels : public GameFixture {
protected:
    void SetUp() override { Start("Result Panels"); }

    template <class T>
    T& Find() {
        return *World::Current().FindFirst<T>();
    }
};

TEST_F(ResultPanels, TallyCountsEachKindAtSixtyASecondAndHandsOverToTheScore) {
    Do("tap text \"TALLY\"");
    auto& tally = Find<EndGameTallyGroup>();
    // 45 at sixty a second takes 0.75 seconds: unfinished after 0.7, done after 0.8.
    RunFor(0.7f);
    EXPECT_NE(tally.score1Text->Text(), "45");
    RunFor(0.1f);
    EXPECT_EQ(tally.score1Text->Text(), "45");
    EXPECT_EQ(tally.totalText->Text(), "YOUR SCORE: 0pts");
    // The last kind counts to 3, which takes 3 / 60 = 0.05 seconds of this wait.
    RunFor(0.2f + 0.05f + 0.3f + 0.1f);
    EXPECT_EQ(tally.score3Text->Text(), "3");
    EXPECT_EQ(tally.totalText->Text(), "YOUR SCORE: 4,830pts");
    EXPECT_FALSE(Find<EndGameScore>().IsVisible());
    RunFor(1.3f);
    EXPECT_FALSE(tally.IsVisible());
    EXPECT_TRUE(Find<EndGameScore>().IsVisible());
}

TEST_F(ResultPanels, AgainstAGhostTheTallyCountsAtTenASecondBesideTheOpponentsAndHandsOverToTheVersusPanel) {
    Do("tap text \"VERSUS\"");
    auto& tally = Find<EndGameTallyPlayerVersusGroup>();
    EXPECT_EQ(tally.total1Text2->Text(), "THEIR SCORE: 0pts");
    // At ten a second 45 takes 4.5 seconds, which lies between the looks at 4.3 and 4.6.
    RunFor(4.3f);
    EXPECT_NE(tally.score1Text->Text(), "45");
    RunFor(0.3f);
    EXPECT_EQ(tally.score1Text->Text(), "45");
    EXPECT_EQ(tally.score1Text2->Text(), "0");
    RunFor(1.2f + 0.3f + 0.8f + 0.2f);
    EXPECT_EQ(tally.total1Text2->Text(), "THEIR SCORE: 3,900pts");
    EXPECT_FALSE(Find<EndGamePvP>().IsVisible());
    RunFor(2.6f);
    EXPECT_FALSE(tally.IsVisible());
    EXPECT_TRUE(Find<EndGamePvP>().IsVisible());

    Do("tap text \"VERSUS\"\nwait 0.5\ntap text \"SKIP\"");
    EXPECT_FALSE(tally.IsVisible());
    EXPECT_TRUE(Find<EndGamePvP>().IsVisible());
}

TEST_F(ResultPanels, SkippingStopsTheCountAndShowsTheScoreAtOnce) {
    Do("tap text \"TALLY\"\nwait 0.2");
    auto& tally = Find<EndGameTallyGroup>();
    Do("tap text \"SKIP\"");
    EXPECT_FALSE(tally.IsVisible());
    EXPECT_EQ(Find<EndGameScore>().scoreText->Text(), "4,830");
}

TEST_F(ResultPanels, ArcadeRewardIsCreditedOnceHoweverThePanelIsShownOrHidden) {
    const int before = CurrencyManager::i()->GasCaps();
    Do("tap text \"REWARD WON\"\nwait 0.3\ntap text \"REWARDS\"");  // hidden before the credit falls due
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), before + 250);
    // The first showing was closed early and still paid its 250. Two more showings, each left open
    // for a second, must add nothing.
    Do("tap text \"REWARD WON\"\nwait 1\ntap text \"REWARD WON\"\nwait 1");
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), before + 250);
}

TEST_F(ResultPanels, CountdownAndChallengeRead) {
    struct Case {
        int left;
        const char* shown;
    };
    // Minutes appear from 60 seconds on: 125 = 2 * 60 + 5, while 59 gives seconds alone.
    for (const Case& c : {Case{125, "2m 5s"}, Case{60, "1m 0s"}, Case{59, "59s"}, Case{0, "0s"}})
        EXPECT_EQ(EndGameArcadeGroup::RewardCountdown(c.left), c.shown);

    // The seconds are left out of the text waited for, as the countdown may have moved on.
    Do("tap text \"COUNTDOWN\"\nuntil text \"NEXT REWARD IN\" 1\nuntil text \"2m \" 1");
    Do("tap text \"CHALLENGE\"\nuntil text \"3/5 Close Calls\" 1\nuntil text \"4830pts\" 1");
}

}  // namespace
}  // namespace velo
